/*
 * Makes the live page's choices from plain arguments and returns them as values, leaving the
 * acting to the caller. The menu, group name and browse address functions each stand alone, except
 * that browseUrl falls back on isValidHostName when the host is no literal address. For plan
 * recording, planNeedAt first gives one answer for the whole wall, and planStepForCell then turns
 * that answer into a step for each cell.
 */
#include "liveview/ZQ_LivePageRules.h"

#include <QHostAddress>
#include <QRegularExpression>

#include "core/records/ZQ_PlanRecordInfo.h"

namespace ZQ_LivePageRules {

namespace {
constexpr const char* kIconCommon = "./skins/MainSkin/01.png";
constexpr const char* kIconAlarm = "./skins/MainSkin/17.png";
constexpr const char* kIconWeb = "./skins/MainSkin/18.png";
}  // namespace

QVector<MenuEntry> deviceMenuEntries(bool connected, int role, bool videoRunning, bool isP2P)
{
    QVector<MenuEntry> entries;
    entries.append(connected ? MenuEntry{DeviceAction::Disconnect, "Disconnect", kIconCommon}
                             : MenuEntry{DeviceAction::Connect, "Connect", kIconCommon});
    entries.append({DeviceAction::Edit, "Edit device", kIconCommon});
    if (connected && role == 1) {
        entries.append({DeviceAction::AdvancedSettings, "Advanced settings", kIconCommon});
        entries.append({DeviceAction::AlarmSettings, "Alarm settings", kIconAlarm});
    }
    if (connected)
        entries.append(videoRunning ? MenuEntry{DeviceAction::Stop, "Stop", kIconCommon}
                                    : MenuEntry{DeviceAction::Play, "Play", kIconCommon});
    if (!isP2P)
        entries.append({DeviceAction::WebBrowse, "Web browse", kIconWeb});
    return entries;
}

// With groupCount 2 and "Group(2)" already taken, base "Group" gives "Group(3)".
QString newGroupName(const QString& base, int groupCount, const QStringList& existingNames)
{
    // At most existingNames.size() numbers can be taken, so the loop ends.
    for (int n = qMax(0, groupCount);; ++n) {
        const QString name = base + QStringLiteral("(%1)").arg(n);
        if (!existingNames.contains(name, Qt::CaseSensitive))
            return name;
    }
}

bool isValidHostName(const QString& host)
{
    if (host.isEmpty() || host.size() > 253)
        return false;
    // A label has 1 to 63 characters and neither starts nor ends with a hyphen. An empty label, as
    // in "a..b", fails the match too.
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    QString name = host;
    // One closing dot marks a fully qualified name; left in, it would split off an empty label and
    // the name would be refused.
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    const QStringList labels = name.split(QLatin1Char('.'));
    for (const QString& l : labels)
        if (!label.match(l).hasMatch())
            return false;
    // A name of digits and dots only would be an address; QHostAddress decided on those already.
    static const QRegularExpression numeric(QStringLiteral("^[0-9.]+$"));
    return !numeric.match(name).hasMatch();
}

QUrl browseUrl(const QString& host, int port)
{
    if (port < 1 || port > 65535)
        return QUrl();
    const QString h = host.trimmed();
    QHostAddress address;
    // An address with a scope, such as "fe80::1%eth0", is refused: the percent sign rules it out
    // here and is no host name character either.
    const bool isAddress = address.setAddress(h) && !h.contains(QLatin1Char('%'));
    if (!isAddress && !isValidHostName(h))
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(isAddress ? address.toString() : h, QUrl::StrictMode);
    url.setPort(port);
    // In strict mode setHost leaves the host empty when it cannot parse it, so this check catches
    // that as well.
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    return url;
}

PlanStep planStepForCell(bool need, bool playing, bool connected, bool recording, int recordType)
{
    if (!playing || !connected)
        return PlanStep::None;
    // A running recording of whatever type already meets the need, so no second one is started
    // over it.
    if (need)
        return recording ? PlanStep::None : PlanStep::StartPlanRecord;
    return recording && recordType == 1 ? PlanStep::StopPlanRecord : PlanStep::None;
}

int planNeedAt(bool planAccessOpen, const ZQ_PlanRecordInfo* plan, const QDateTime& now)
{
    // -1 must stay distinct from 0: 0 means the plan wants no recording now and would end running
    // plan recordings.
    if (!planAccessOpen || plan == nullptr)
        return -1;
    return plan->isNeedPlanRecordAt(now);
}

}  // namespace ZQ_LivePageRules

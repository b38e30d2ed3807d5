#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

class ZQ_PlanRecordInfo;

// The live page's decisions, kept apart from its widgets so each is checked from a table: the
// entries of the device menu, the name of a new group, the address a device is browsed at, and
// what the periodic plan check asks of one cell. Pure functions, any thread.
namespace ZQ_LivePageRules {

// The device menu's entries. The menu acts on the entry chosen, never on its (translated) text,
// which a translation may make equal for two entries.
enum class DeviceAction { Disconnect, Connect, Edit, AdvancedSettings, AlarmSettings, Stop, Play, WebBrowse };

struct MenuEntry {
    DeviceAction action;
    const char* text;  // untranslated source text
    const char* icon;  // relative to the working folder
};

// What the menu shows for a camera, in menu order. role is the login role (1 administrator).
QVector<MenuEntry> deviceMenuEntries(bool connected, int role, bool videoRunning, bool isP2P);

// The name of a new sub-group: base + "(n)" with the first n, counting up from groupCount, that
// no existing group carries (letter case counts, as the device manager compares names).
QString newGroupName(const QString& base, int groupCount, const QStringList& existingNames);

// The address a device reached by address is browsed at: scheme http, its host and its port, set
// as parts so a stored address can neither change the scheme nor add credentials, a path or a
// query. Invalid (nothing opens) when the host is no IPv4 or IPv6 address and no host name, or the
// port is outside 1..65535.
QUrl browseUrl(const QString& host, int port);
bool isValidHostName(const QString& host);

// What the plan check does to one cell.
enum class PlanStep { None, StartPlanRecord, StopPlanRecord };
// need: the plan in force selects the current quarter hour. Only cells that play a connected
// camera take part; a recording of another type (by hand 3, alarm 2) is never touched.
PlanStep planStepForCell(bool need, bool playing, bool connected, bool recording, int recordType);

// Whether the plan asks for recording at `now`; -1 when there is nothing to check: the plan
// access flag is clear (the plan dialog is changing plans) or there is no plan.
int planNeedAt(bool planAccessOpen, const ZQ_PlanRecordInfo* plan, const QDateTime& now);

}  // namespace ZQ_LivePageRules

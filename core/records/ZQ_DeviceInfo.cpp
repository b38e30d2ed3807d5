/*
 * Prepares new device records from a process-wide default, derives a device's folder name and
 * decides whether two records mean the same device.
 */
#include "core/records/ZQ_DeviceInfo.h"

namespace {
QString& defaultPwd()
{
    // Created on first use, so even a record built during static initialization finds it ready.
    static QString pwd;
    return pwd;
}
}  // namespace

ZQ_DeviceInfo::ZQ_DeviceInfo() : user(QStringLiteral("admin")), pwd(defaultPwd()) {}

void ZQ_DeviceInfo::setDefaultPassword(const QString& pwd)
{
    // Affects only records constructed afterwards; existing ones keep their value.
    defaultPwd() = pwd;
}

QString ZQ_DeviceInfo::defaultPassword()
{
    return defaultPwd();
}

QString ZQ_DeviceInfo::getFileFolderName()
{
    QString folder;
    if (isp2p != 0) {
        folder = did;
    } else {
        folder = did;
        folder.replace(QLatin1Char('.'), QLatin1Char('_'));
        folder += QLatin1Char('_') + QString::number(port);
    }
    // A device ID or host typed by the user must not name a folder outside the record folder.
    folder.replace(QLatin1Char('/'), QLatin1Char('_'));
    folder.replace(QLatin1Char('\\'), QLatin1Char('_'));
    folder.remove(QChar(0));
    bool onlyDots = true;
    for (QChar c : folder)
        onlyDots = onlyDots && c == QLatin1Char('.');
    // Also true for an empty name, which becomes "_"; ".." becomes "_..".
    if (onlyDots)
        folder.prepend(QLatin1Char('_'));
    folder_name = folder;
    return folder;
}

bool ZQ_DeviceInfo::isTheSame(const ZQ_DeviceInfo& other) const
{
    if (did != other.did)
        return false;
    return other.isp2p != 0 || port == other.port;
}

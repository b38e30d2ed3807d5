#pragma once

#include <QString>

// What the add-device dialog accepts as a device's key before it stores it: plain functions over
// the typed texts, no windows and no database.
//
// The key ends up in requests to the device, in stream addresses and in the device's folder name,
// so a text is taken only in a shape those uses cannot misread.
namespace ZQ_DeviceEntryRules {

// The P2P library's own form of a typed device ID (blanks around it dropped, letters upper-cased,
// one dash wherever letters and digits meet): the form under which the library connects, so two
// spellings of one camera give the same text. The P2P library's scan rules apply: it stops at
// the first character that is no letter, digit or dash, and after 63 characters.
QString normaliseDid(const QString& typed);
// Whether the P2P library takes the (normalised) device ID: PREFIX-DIGITS-CHECK, exactly two dashes.
bool isValidDid(const QString& normalised);
// Whether two device IDs name one camera for the P2P layer (texts that are no valid device ID
// only when equal as they are).
bool sameDid(const QString& a, const QString& b);

// A DNS host name as the address of a device: letters, digits, "-" and "." only, labels of 1 to 63
// characters, at most 253 characters in all. Dotted addresses pass too.
bool isHostName(const QString& text);

// The HTTP port of a device reached by address: the text holds only digits and gives 1 to 65535;
// else 0.
int portOf(const QString& text);

}  // namespace ZQ_DeviceEntryRules

#pragma once
// The 20-byte DID block of the P2P payloads (library-internal): prefix (8 bytes, at most 7
// characters, NUL-padded), serial number (32-bit big-endian), check code (8 bytes, likewise).
#include <stdint.h>

// Writes the block at block (20 bytes, zeroed first). Longer prefixes and check codes are cut to 7
// characters; NULL writes an empty field.
void viruWriteDid(uint8_t* block, const char* prefix, uint32_t serial, const char* check);

// Reads the block at block (20 bytes). prefix and check, when given, must hold 8 bytes; they are
// zeroed and receive at most 7 characters.
void viruReadDid(const uint8_t* block, char* prefix, uint32_t* serial, char* check);

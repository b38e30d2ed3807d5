/*
 * Picks the status, single fields and whole sets of pairs out of a camera's reply text.
 * GetFieldText searches line by line for one name, while ParseCGIText walks the text once and
 * fills a map; both read up to the first NUL or the given length and share the trimming and
 * copying helpers. The input is left untouched except by the two pri_trim functions, which write
 * into the caller's buffer.
 */
#include "devicesdk/np/HttpFields.h"

#include <cstring>
#include <string_view>

namespace {

// Carriage return and double quote are not in this set, so trimming stops at them.
bool isTrimChar(char c) { return c == '\t' || c == '\n' || c == ' ' || c == '\''; }

std::string_view trimBoth(std::string_view s)
{
    while (!s.empty() && isTrimChar(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isTrimChar(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string_view trimFront(std::string_view s)
{
    while (!s.empty() && isTrimChar(s.front()))
        s.remove_prefix(1);
    return s;
}

// Always terminates out, cutting if needed: "12345" with an outSize of 4 gives "123". A null or
// zero-sized out is left alone.
void copyOut(std::string_view value, char* out, size_t outSize)
{
    if (!out || outSize == 0)
        return;
    const size_t n = value.size() < outSize - 1 ? value.size() : outSize - 1;
    if (n > 0)
        std::memcpy(out, value.data(), n);
    out[n] = '\0';
}

}  // namespace

int HttpStatusOfText(const char* text, size_t len)
{
    if (!text || len < 12)
        return 0;
    // "HTTP/1.1 " is nine characters long, so the code begins at byte 9; what stands before it is
    // not examined.
    int v = 0;
    for (int i = 9; i < 12; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

int GetFieldText(const char* text, size_t len, const char* name, char* out, size_t outSize)
{
    if (!text || !name || !*name)
        return -1;
    // The reply may hold NULs (a binary body): like the camera's own parser we stop at the first.
    const std::string_view all(text, strnlen(text, len));
    const std::string_view key(name);
    bool seen = false;
    size_t pos = 0;
    while (pos < all.size()) {
        size_t end = all.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = all.size();
        const std::string_view line = all.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty())
            continue;
        // The match is case-sensitive and may begin anywhere in the line, so a pair in the middle
        // of a header line is found as well.
        const size_t at = line.find(key);
        if (at == std::string_view::npos)
            continue;
        seen = true;
        const std::string_view fromName = line.substr(at);
        if (fromName.find('=', key.size()) == std::string_view::npos || fromName.size() < 3)
            continue;
        // fromName holds name plus "=" at least, so the rest starts inside the line.
        const std::string_view rest = fromName.substr(key.size() + 1);
        // For name="cam",x the rest is "cam",x with the pair at 4, so the three characters from 1
        // on are the value.
        const size_t pair = rest.find("\",");
        if (pair != std::string_view::npos) {
            // name="value", : the value starts past the opening quote.
            if (pair >= 1)
                copyOut(rest.substr(1, pair - 1), out, outSize);
            else
                copyOut(std::string_view(), out, outSize);
            return 0;
        }
        // Cutting at the last semicolon keeps earlier ones in the value: 1;2; gives 1;2.
        const size_t semi = rest.rfind(';');
        copyOut(semi == std::string_view::npos ? rest : rest.substr(0, semi), out, outSize);
        return 0;
    }
    return seen ? 1 : -1;
}

int ParseCGIText(const char* text, size_t len, std::map<std::string, std::string>* map)
{
    if (!map)
        return 0;
    map->clear();
    if (!text)
        return 0;
    const std::string_view all(text, strnlen(text, len));
    int count = 0;
    size_t pos = 0;
    while (pos < all.size()) {
        // Names follow "var"; carriage returns before it are skipped with it.
        const size_t var = all.find("var", pos);
        // Without another "var" the name is read from pos on, so a=1;b=2; still yields two pairs.
        if (var != std::string_view::npos)
            pos = var + 3;
        const size_t eq = all.find('=', pos);
        if (eq == std::string_view::npos)
            break;
        const std::string_view name = trimBoth(all.substr(pos, eq - pos));
        const size_t valueStart = eq + 1;
        std::string_view value;
        // The first semicolon ends the value here, unlike in GetFieldText. From var a='x'; come
        // the name a and the value x, without quotes.
        const size_t semi = all.find(';', valueStart);
        if (semi != std::string_view::npos) {
            value = trimBoth(all.substr(valueStart, semi - valueStart));
            pos = semi + 1;
        } else {
            const size_t nextVar = all.find("var", valueStart);
            if (nextVar != std::string_view::npos) {
                // The character before the next "var" (its line break) is not part of the value.
                const size_t stop = nextVar > valueStart ? nextVar - 1 : valueStart;
                value = trimFront(all.substr(valueStart, stop - valueStart));
                // Stays on the next "var" so that the following pass finds it and skips it.
                pos = nextVar;
            } else {
                value = trimFront(all.substr(valueStart));
                pos = all.size();
            }
        }
        // emplace leaves an existing entry alone, yet the count still rises: a=1;a=2; keeps 1 and
        // returns 2.
        map->emplace(std::string(name), std::string(value));
        ++count;
    }
    return count;
}

// The character at end is never overwritten, and a null position is returned as null.
char* pri_trimLeft(char* position, char* end)
{
    while (position && position < end && isTrimChar(*position)) {
        *position = '\0';
        ++position;
    }
    return position;
}

// The character at begin is never overwritten, so a text of nothing but spaces keeps its first
// one.
char* pri_trimRight(char* position, char* begin)
{
    while (position && position > begin && isTrimChar(*position)) {
        *position = '\0';
        --position;
    }
    return position;
}

// Folds only A to Z by hand, so the result does not depend on the locale; other bytes must be
// identical.
bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

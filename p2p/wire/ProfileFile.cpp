/*
 * Reads and edits sectioned settings files one line at a time. Readers and writers take lines from
 * readLine, let classify sort them into headers, items and the rest, and track with an inSection
 * flag whether the wanted section is current. The readers take values from matching items. The
 * writers copy the raw lines to a TempFile beside the target, change at most one item on the way,
 * and let commit rename the copy over the target. Nothing is kept between calls.
 */
#include "p2p/wire/ProfileFile.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// One line of a profile file as the readers and writers classify it.
struct ProfileLine {
    enum Kind { Other, Header, Item } kind = Other;
    std::string name;   // section name of a header, key of an item
    std::string value;  // value of an item
};

std::string trimmed(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n'))
        --e;
    return s.substr(b, e - b);
}

ProfileLine classify(const std::string& raw)
{
    ProfileLine out;
    const std::string t = trimmed(raw);
    // Three characters are the shortest header, "[a]", and the shortest item with a value, "k=1".
    // A bare "k=" therefore counts as Other: readers pass over it and writers copy it as it
    // stands.
    if (t.size() < 3 || t[0] == '#')
        return out;
    if (t.front() == '[' && t.back() == ']') {
        out.kind = ProfileLine::Header;
        out.name = trimmed(t.substr(1, t.size() - 2));
        return out;
    }
    // The first '=' splits the item, so "url = a=b" gives the name "url" and the value "a=b". A
    // '#' further along stays part of the value.
    const size_t eq = t.find('=');
    if (eq == std::string::npos)
        return out;
    out.kind = ProfileLine::Item;
    out.name = trimmed(t.substr(0, eq));
    out.value = trimmed(t.substr(eq + 1));
    return out;
}

bool sameName(const std::string& a, const char* b)
{
    return strcasecmp(a.c_str(), b) == 0;
}

// Reads one line including its line end; false at the end of the file or on a read error.
bool readLine(FILE* f, std::string& line)
{
    line.clear();
    int c;
    while ((c = fgetc(f)) != EOF) {
        line.push_back(static_cast<char>(c));
        if (c == '\n')
            break;
    }
    return !line.empty();
}

// The temporary file that a rewrite goes to: beside the target, so the rename stays on one
// file system and replaces the target in one step.
struct TempFile {
    std::string path;
    // Non-null as long as the temporary file is still to be committed or removed; the destructor
    // goes by it.
    FILE* f = nullptr;

    bool create(const char* target, mode_t mode)
    {
        const char* slash = strrchr(target, '/');
        const std::string dir = slash ? std::string(target, static_cast<size_t>(slash - target) + 1) : std::string();
        std::string pattern = dir + "~conf.XXXXXX";
        const int fd = mkstemp(&pattern[0]);
        if (fd < 0)
            return false;
        // mkstemp creates the file with mode 0600, and the rename would pass that on to the
        // settings file.
        fchmod(fd, mode);
        f = fdopen(fd, "w");
        if (!f) {
            close(fd);
            unlink(pattern.c_str());
            return false;
        }
        path = pattern;
        return true;
    }

    // Flushes and renames over target; false (and the temporary removed) when any step fails.
    bool commit(const char* target, bool ok)
    {
        // The data must reach the disk before the name changes, or a crash could leave an
        // incomplete file under the target's name.
        ok = ok && fflush(f) == 0 && fsync(fileno(f)) == 0;
        // fclose stands first so that it runs even when ok is already false; it can still report a
        // failed write.
        ok = (fclose(f) == 0) && ok;
        f = nullptr;
        if (ok && rename(path.c_str(), target) == 0)
            return true;
        unlink(path.c_str());
        return false;
    }

    ~TempFile()
    {
        if (f) {
            fclose(f);
            unlink(path.c_str());
        }
    }
};

mode_t modeFor(FILE* in)
{
    struct stat st;
    if (in && fstat(fileno(in), &st) == 0)
        return st.st_mode & 07777;
    // umask returns the old mask only when it sets a new one, so the old one is put back at once.
    // With a mask of 022 a new file gets 0666 & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool put(FILE* f, const std::string& s)
{
    return s.empty() || fwrite(s.data(), 1, s.size(), f) == s.size();
}

}  // namespace

char* trim(char* text)
{
    if (!text)
        return text;
    char* b = text;
    while (*b == ' ' || *b == '\t')
        ++b;
    char* e = b + strlen(b);
    while (e > b && (e[-1] == ' ' || e[-1] == '\t' || e[-1] == '\r' || e[-1] == '\n'))
        --e;
    *e = '\0';
    return b;
}

const char* myrindex(const char* text, int ch)
{
    return text ? strrchr(text, ch) : nullptr;
}

int GetProfileItem(const char* path, const char* section, const char* key, const char* format, ...)
{
    if (!path || !section || !key || !format)
        return -1;
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    bool inSection = false;
    std::string line;
    int result = 0;
    while (readLine(f, line)) {
        const ProfileLine pl = classify(line);
        if (pl.kind == ProfileLine::Header) {
            inSection = sameName(pl.name, section);
        } else if (pl.kind == ProfileLine::Item && inSection && sameName(pl.name, key)) {
            va_list ap;
            va_start(ap, format);
            // "port = 80" read with "%d" gives 1. "port = abc" gives 0, which a caller cannot tell
            // from a missing key.
            result = vsscanf(pl.value.c_str(), format, ap);
            va_end(ap);
            break;
        }
    }
    fclose(f);
    return result;
}

int GetProfileSection(const char* path, const char* section, char* out, size_t outSize)
{
    if (!path || !section || !out || outSize == 0)
        return -1;
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    size_t used = strnlen(out, outSize);
    if (used == outSize) {  // not a terminated text: start it afresh
        out[0] = '\0';
        used = 0;
    }
    bool inSection = false, found = false, tooSmall = false;
    std::string line;
    while (readLine(f, line)) {
        const ProfileLine pl = classify(line);
        if (pl.kind == ProfileLine::Header) {
            inSection = sameName(pl.name, section);
            found = found || inSection;
        } else if (pl.kind == ProfileLine::Item && inSection && !tooSmall) {
            const std::string entry = std::string(section) + " " + pl.name + " " + pl.value + "\n";
            // The 1 is for the NUL. With outSize 16 and out empty, "net port 80\n" needs 12 + 1
            // and fits; a following "net x 1\n" would need 12 + 8 + 1 = 21 and does not.
            if (used + entry.size() + 1 > outSize) {
                // No later item is tried, even a shorter one, so out holds the items up to here
                // without a gap.
                tooSmall = true;
                continue;
            }
            memcpy(out + used, entry.c_str(), entry.size() + 1);
            used += entry.size();
        }
    }
    fclose(f);
    if (tooSmall)
        return -3;
    return found ? 1 : 0;
}

int WriteProfileItem(const char* path, const char* section, const char* key, const char* format, ...)
{
    if (!path || !section || !key || !format)
        return -2;
    char value[2048];
    va_list ap;
    va_start(ap, format);
    const int n = vsnprintf(value, sizeof value, format, ap);
    va_end(ap);
    if (n < 0 || static_cast<size_t>(n) >= sizeof value)
        return -4;

    FILE* in = fopen(path, "r");
    if (!in)
        return -2;
    TempFile tmp;
    if (!tmp.create(path, modeFor(in))) {
        fclose(in);
        return -1;
    }
    const std::string item = std::string(key) + "=" + value + "\n";
    bool ok = true, inSection = false, written = false;
    char last = '\n';
    std::string line;
    while (ok && readLine(in, line)) {
        if (!written) {
            const ProfileLine pl = classify(line);
            if (pl.kind == ProfileLine::Header) {
                if (inSection) {  // leaving the wanted section without the item: add it here
                    ok = put(tmp.f, item);
                    written = true;
                }
                inSection = sameName(pl.name, section);
            } else if (pl.kind == ProfileLine::Item && inSection && sameName(pl.name, key)) {
                ok = put(tmp.f, item);
                written = true;
                last = '\n';
                continue;
            }
        }
        ok = ok && put(tmp.f, line);
        last = line.back();
    }
    // readLine ends the loop on an error just as at the end of the file; without this test a
    // half-read file would replace the settings.
    ok = ok && !ferror(in);
    fclose(in);
    if (ok && !written) {
        // Without this break a last line "x=1" and a new "y=2" would run together as "x=1y=2".
        if (last != '\n')
            ok = put(tmp.f, "\n");
        // inSection still set here means that the wanted section is the last one in the file, so
        // its header is already there.
        if (ok && !inSection)
            ok = put(tmp.f, "[" + std::string(section) + "]\n");
        ok = ok && put(tmp.f, item);
    }
    return tmp.commit(path, ok) ? 0 : -3;
}

int RemoveProfileItem(const char* path, const char* section, const char* key)
{
    if (!path || !section || !key)
        return -1;
    FILE* in = fopen(path, "r");  // a missing file counts as empty
    TempFile tmp;
    if (!tmp.create(path, modeFor(in))) {
        if (in)
            fclose(in);
        return -1;
    }
    bool ok = true, inSection = false, removed = false;
    std::string line;
    // Without an input file the loop is skipped and commit puts an empty file in place. A key that
    // is not found leads to an unchanged copy and the result 0.
    while (in && ok && readLine(in, line)) {
        if (!removed) {
            const ProfileLine pl = classify(line);
            if (pl.kind == ProfileLine::Header) {
                inSection = sameName(pl.name, section);
            } else if (pl.kind == ProfileLine::Item && inSection && sameName(pl.name, key)) {
                removed = true;
                continue;
            }
        }
        ok = put(tmp.f, line);
    }
    if (in) {
        ok = ok && !ferror(in);
        fclose(in);
    }
    return tmp.commit(path, ok) ? 0 : -3;
}

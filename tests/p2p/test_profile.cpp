/*
 * Checks reading, listing, writing and removing items in a text file of [section] headers and
 * key=value lines, plus two small string helpers. Most tests put a known text into a file in a
 * fresh folder, call a function by path, and compare its return code with the value read or the
 * whole file text. Changes go through a temporary copy that is renamed over the target, so
 * permissions, leftovers and the state after a failure are checked too.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "p2p/wire/ProfileFile.h"

namespace {

// A private folder for one test, removed afterwards.
class ProfileTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X characters in place, so the template must be a writable array. m_path
    // is only a name at this point; the file exists once a test calls writeFile.
    void SetUp() override
    {
        char tmpl[] = "/tmp/lv-profile-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        m_path = m_dir + "/app.ini";
    }
    void TearDown() override
    {
        // A test that ends early may leave the folder read-only, and rm could then not empty it.
        chmod(m_dir.c_str(), 0700);
        std::string cmd = "rm -rf '" + m_dir + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
    void writeFile(const std::string& text)
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next call reads it.
        std::ofstream(m_path, std::ios::binary) << text;
    }
    std::string readFile()
    {
        std::ifstream in(m_path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string m_dir, m_path;
};

// Holds the awkward inputs on purpose: an item before any header, a comment containing '=', spaces
// around key and value, a CRLF line end and an empty value.
const char* kSample =
    "top=ignored\n"
    "[Net]\n"
    "# a comment = not an item\n"
    "  Port = 32100 \r\n"
    "host=relay.example\n"
    "\n"
    "[Video]\n"
    "fps=25\n"
    "empty=\n";

}  // namespace

TEST(Trim, TrimAndRindex)
{
    char a[] = " \t key = v \t\r\n";
    EXPECT_STREQ(trim(a), "key = v");
    char b[] = "";
    EXPECT_STREQ(trim(b), "");
    EXPECT_STREQ(myrindex("a/b/c", '/'), "/c");
    EXPECT_EQ(myrindex("abc", '/'), nullptr);
    const char* t = "abc";
    // Searching for 0 finds the terminator, as strrchr does, not nullptr.
    EXPECT_EQ(myrindex(t, 0), t + 3);
}

TEST_F(ProfileTest, GetItem)
{
    writeFile(kSample);
    struct Case { const char* section; const char* key; int expect; int value; };
    // expect is the scanf result: 1 for a converted value, -1 for an empty one, and 0 when the
    // section or key is not found.
    const Case cases[] = {
        {"Net", "Port", 1, 32100},
        {"net", "PORT", 1, 32100},     // case does not matter
        {"Video", "fps", 1, 25},
        {"Video", "empty", -1, -5},    // empty value: scanf's end of input
        {"Video", "missing", 0, -5},
        {"Nope", "fps", 0, -5},
        {"Net", "top", 0, -5},         // items before the first header are never found
        {"Net", "# a comment", 0, -5},
    };
    for (const auto& c : cases) {
        // Starts at -5 so that a failed lookup can be seen to leave the variable alone.
        int v = -5;
        EXPECT_EQ(GetProfileItem(m_path.c_str(), c.section, c.key, "%d", &v), c.expect) << c.section << "/" << c.key;
        EXPECT_EQ(v, c.value) << c.section << "/" << c.key;
    }
    // The format must carry the width limit: %7s plus the terminator fills the 8 bytes, and
    // relay.example is cut to relay.e.
    char host[8];
    EXPECT_EQ(GetProfileItem(m_path.c_str(), "Net", "host", "%7s", host), 1);
    EXPECT_STREQ(host, "relay.e");
    int v = 0;
    EXPECT_EQ(GetProfileItem((m_dir + "/absent.ini").c_str(), "Net", "Port", "%d", &v), -1);
}

TEST_F(ProfileTest, GetSection)
{
    writeFile(kSample);
    char out[128] = "";
    EXPECT_EQ(GetProfileSection(m_path.c_str(), "net", out, sizeof out), 1);
    // Each line is section, key and value. The section is spelled as the caller passed it, the key
    // as it stands in the file.
    EXPECT_STREQ(out, "net Port 32100\nnet host relay.example\n");
    char none[16] = "";
    EXPECT_EQ(GetProfileSection(m_path.c_str(), "Audio", none, sizeof none), 0);
    // The first line takes 15 characters and the second 23, so only the first fits into 20 bytes
    // with its terminator. The result is -3, yet that line stays usable.
    char small[20] = "";
    EXPECT_EQ(GetProfileSection(m_path.c_str(), "Net", small, sizeof small), -3);
    EXPECT_STREQ(small, "Net Port 32100\n") << "only whole lines that fit";
    EXPECT_EQ(GetProfileSection((m_dir + "/absent.ini").c_str(), "Net", out, sizeof out), -1);
}

TEST_F(ProfileTest, WriteCases)
{
    struct Case { const char* name; const char* before; const char* section; const char* key; const char* value; const char* after; };
    // Names match without regard to case, but a replaced line takes the caller's spelling of the
    // key: k=1 becomes K=9. The header, comments, blank lines and later duplicates stay as they
    // were.
    const Case cases[] = {
        {"replace first occurrence only", "[A]\n# c\nk=1\n\nk=2\n", "a", "K", "9", "[A]\n# c\nK=9\n\nk=2\n"},
        {"insert as last line of section", "[A]\nx=1\n[B]\ny=2\n", "A", "k", "v", "[A]\nx=1\nk=v\n[B]\ny=2\n"},
        {"append missing section", "[A]\nx=1\n", "B", "k", "v", "[A]\nx=1\n[B]\nk=v\n"},
        {"append inside last section", "[A]\nx=1\n", "A", "k", "v", "[A]\nx=1\nk=v\n"},
        {"file without final newline", "[A]\nx=1", "B", "k", "v", "[A]\nx=1\n[B]\nk=v\n"},
        {"empty file", "", "S", "k", "1", "[S]\nk=1\n"},
        {"item before any header untouched", "k=0\n[S]\n", "S", "k", "1", "k=0\n[S]\nk=1\n"},
    };
    for (const auto& c : cases) {
        writeFile(c.before);
        EXPECT_EQ(WriteProfileItem(m_path.c_str(), c.section, c.key, "%s", c.value), 0) << c.name;
        EXPECT_EQ(readFile(), c.after) << c.name;
    }
}

TEST_F(ProfileTest, RoundTripAndRemove)
{
    writeFile(kSample);
    // 0640 differs from the 0644 a new file gets under the common umask 022, so a rewrite that
    // dropped the mode would show.
    chmod(m_path.c_str(), 0640);
    ASSERT_EQ(WriteProfileItem(m_path.c_str(), "Video", "fps", "%d", 30), 0);
    int v = 0;
    EXPECT_EQ(GetProfileItem(m_path.c_str(), "Video", "fps", "%d", &v), 1);
    EXPECT_EQ(v, 30);
    struct stat st;
    ASSERT_EQ(stat(m_path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the rewrite keeps the file's permissions";

    // Removal ignores case as well; the second lookup below shows that the other section survives.
    ASSERT_EQ(RemoveProfileItem(m_path.c_str(), "NET", "port"), 0);
    v = 0;
    EXPECT_EQ(GetProfileItem(m_path.c_str(), "Net", "Port", "%d", &v), 0);
    EXPECT_EQ(GetProfileItem(m_path.c_str(), "Video", "fps", "%d", &v), 1);

    const std::string other = m_dir + "/new.ini";
    // Removing from a missing file succeeds and creates it, whereas WriteProfileItem returns -2
    // for a missing file.
    EXPECT_EQ(RemoveProfileItem(other.c_str(), "A", "b"), 0);
    std::ifstream in(other);
    EXPECT_TRUE(in.good()) << "a missing file becomes an empty one";

    // No temporary file is left behind.
    std::string cmd = "test -z \"$(ls -A '" + m_dir + "' | grep '~conf')\"";
    // ls -A lists dot files too; the command exits with 0 only if grep finds no matching name.
    EXPECT_EQ(system(cmd.c_str()), 0);
}

TEST_F(ProfileTest, FailuresLeaveTheFileAlone)
{
    EXPECT_EQ(WriteProfileItem((m_dir + "/absent.ini").c_str(), "A", "k", "%d", 1), -2);
    const std::string big(3000, 'x');
    writeFile("[A]\nk=1\n");
    EXPECT_EQ(WriteProfileItem(m_path.c_str(), "A", "k", "%s", big.c_str()), -4);
    EXPECT_EQ(readFile(), "[A]\nk=1\n");

    if (geteuid() != 0) {  // root writes anywhere; the permission case only means something otherwise
        // Without write permission on the folder no copy can be created in it, whatever the mode
        // of the file itself. The mode is put back before the mkdir below needs it.
        chmod(m_dir.c_str(), 0500);
        EXPECT_EQ(WriteProfileItem(m_path.c_str(), "A", "k", "%d", 2), -1);
        EXPECT_EQ(RemoveProfileItem(m_path.c_str(), "A", "k"), -1);
        chmod(m_dir.c_str(), 0700);
        EXPECT_EQ(readFile(), "[A]\nk=1\n");
    }
    // A target that is a folder: the copy cannot be renamed over it and the call says so.
    const std::string folder = m_dir + "/sub";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    EXPECT_EQ(RemoveProfileItem(folder.c_str(), "A", "k"), -3);
}

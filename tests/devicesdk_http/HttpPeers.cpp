/*
 * Runs a real lighttpd or Apache on a loopback port so that HTTP client code can be tested against
 * it. start() fills a temporary folder with CGI scripts, a picture and a digest user file, then
 * picks a port, writes the configuration from a template and forks the server. Everything the
 * server reads or logs lives in that folder, which stays across stop() and goes with the object. A
 * positive m_pid means a child that has not been reaped yet; launch(), stop() and waitAccessLog()
 * all depend on it.
 */
#include "HttpPeers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Without LV_SOURCE_DIR the path is relative, so the tests must then run from the top of the
// source tree.
std::string sourceDir()
{
    const char* s = std::getenv("LV_SOURCE_DIR");
    return std::string(s ? s : ".") + "/tests/devicesdk_http";
}

// On failure *out keeps its old content; jpeg() and the log reading in launch() rely on this to
// end up with empty text.
bool readFile(const std::string& path, std::string* out)
{
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    *out = ss.str();
    return true;
}

// The inner block closes the stream, and so flushes it, before the mode is set. chmod gives
// exactly the wanted mode, whatever the umask took away when the file was created.
bool writeFile(const std::string& path, const std::string& text, mode_t mode)
{
    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        if (!f)
            return false;
        f << text;
        if (!f)
            return false;
    }
    return chmod(path.c_str(), mode) == 0;
}

// The search goes on behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty, or the loop would never end.
void replaceAll(std::string* s, const std::string& from, const std::string& to)
{
    for (size_t pos = 0; (pos = s->find(from, pos)) != std::string::npos; pos += to.size())
        s->replace(pos, from.size(), to);
}

// Runs a shell command line and returns its standard output (test set-up only).
bool runCapture(const std::string& cmd, std::string* out)
{
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return false;
    char buf[512];
    out->clear();
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out->append(buf, n);
    // Only exit status 0 counts as success; for a pipeline that is the status of its last command.
    return pclose(p) == 0;
}

bool portAccepts(uint16_t port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

}  // namespace

// Binding to port 0 lets the kernel choose a free port, which getsockname then reads back. The
// socket is closed again so that the server can bind the port; returns 0 on failure.
uint16_t FreeLoopbackPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    uint16_t port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    close(fd);
    return port;
}

TestHttpServer::TestHttpServer(Kind kind, std::string user, std::string password, std::string realm)
    : m_kind(kind), m_user(std::move(user)), m_password(std::move(password)), m_realm(std::move(realm))
{
}

TestHttpServer::~TestHttpServer()
{
    // The server has to be gone before its folder is removed. The error_code form of remove_all
    // reports a failure without throwing out of the destructor.
    stop();
    if (!m_dir.empty()) {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
}

const char* TestHttpServer::name(Kind kind) { return kind == Kind::Lighttpd ? "lighttpd" : "apache"; }

bool TestHttpServer::prepare(std::string* why)
{
    // A later start() finds the folder filled and goes straight on to the launch.
    if (!m_dir.empty())
        return true;
    char tmpl[] = "/tmp/lv_http_XXXXXX";
    if (!mkdtemp(tmpl)) {
        *why = "mkdtemp failed";
        return false;
    }
    m_dir = tmpl;
    // Apache started as root serves as nobody: the folder must be readable by everyone.
    chmod(m_dir.c_str(), 0755);
    // Parents come first, as mkdir makes one level only.
    for (const char* sub : {"/www", "/www/zq-cgi", "/www/mjpeg", "/www/sha"}) {
        if (mkdir((m_dir + sub).c_str(), 0755) != 0) {
            *why = std::string("mkdir ") + sub;
            return false;
        }
    }
    std::string cgi, snap;
    if (!readFile(sourceDir() + "/cgi/camera.cgi", &cgi) || !readFile(sourceDir() + "/cgi/snap.cgi", &snap)) {
        *why = "CGI scripts not found under " + sourceDir();
        return false;
    }
    for (const char* name : {"/www/zq-cgi/device.cgi", "/www/zq-cgi/av.cgi", "/www/zq-cgi/net.cgi",
                             "/www/zq-cgi/status.cgi", "/www/sha/device.cgi"})
        if (!writeFile(m_dir + name, cgi, 0755)) {
            *why = "cannot write CGI";
            return false;
        }
    if (!writeFile(m_dir + "/www/mjpeg/snap.cgi", snap, 0755)) {
        *why = "cannot write CGI";
        return false;
    }
    // A real JPEG picture for the snapshot CGI.
    std::string out;
    if (!runCapture("ffmpeg -nostdin -loglevel error -f lavfi -i testsrc=size=640x480:rate=1 -frames:v 1 -y " +
                        m_dir + "/www/mjpeg/snap.jpg 2>&1",
                    &out)) {
        *why = "ffmpeg could not make the test picture: " + out;
        return false;
    }
    chmod((m_dir + "/www/mjpeg/snap.jpg").c_str(), 0644);
    // The user file holds MD5(user:realm:password), computed by coreutils, not by the client.
    std::string ha1;
    // printf '%s' adds no newline, which would change the hash. md5sum prints 32 hex digits
    // followed by a file name, so only the first 32 characters go into the user file.
    if (!runCapture("printf '%s' '" + m_user + ":" + m_realm + ":" + m_password + "' | md5sum", &ha1) ||
        ha1.size() < 32) {
        *why = "md5sum failed";
        return false;
    }
    if (!writeFile(m_dir + "/users.htdigest", m_user + ":" + m_realm + ":" + ha1.substr(0, 32) + "\n", 0644)) {
        *why = "cannot write the user file";
        return false;
    }
    return true;
}

bool TestHttpServer::launch(std::string* why)
{
    const bool apache = m_kind == Kind::Apache;
    std::string conf;
    if (!readFile(sourceDir() + (apache ? "/apache2.conf.in" : "/lighttpd.conf.in"), &conf)) {
        *why = "configuration template not found";
        return false;
    }
    std::string runAs;
    if (apache && geteuid() == 0) {
        // Apache refuses to serve as root; its workers become nobody.
        const passwd* pw = getpwnam("nobody");
        // The group is looked up by number because its name differs between distributions, for
        // example nobody or nogroup.
        const group* gr = pw ? getgrgid(pw->pw_gid) : nullptr;
        if (!pw || !gr) {
            *why = "no user nobody";
            return false;
        }
        runAs = std::string("User ") + pw->pw_name + "\nGroup " + gr->gr_name;
    }
    replaceAll(&conf, "@DIR@", m_dir);
    replaceAll(&conf, "@PORT@", std::to_string(m_port));
    replaceAll(&conf, "@REALM@", m_realm);
    // For lighttpd, or when not running as root, runAs is empty and the placeholder simply
    // disappears.
    replaceAll(&conf, "@RUNAS@", runAs);
    const std::string confPath = m_dir + (apache ? "/apache2.conf" : "/lighttpd.conf");
    if (!writeFile(confPath, conf, 0644)) {
        *why = "cannot write configuration";
        return false;
    }

    std::vector<std::string> args;
    if (apache)
        args = {"/usr/sbin/apache2", "-f", confPath, "-DFOREGROUND"};
    else
        args = {"/usr/sbin/lighttpd", "-D", "-f", confPath};
    // The pointers refer into args, which must stay unchanged until execve. Both are built before
    // the fork because the child may not allocate memory.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string outPath = m_dir + "/console.log";
    // fork + exec rather than posix_spawn: the server must also end when this test process is
    // killed (a time-out, a broken pipe), which only the parent-death signal gives. Between fork
    // and exec only async-signal-safe calls.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        *why = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    if (pid == 0) {
        setpgid(0, 0);  // its own group, so that workers left behind can be ended with it
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no signal would ever come; a changed parent
        // pid reveals this and the child gives up.
        if (getppid() != parent)
            _exit(127);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (in < 0 || out < 0)
            _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        execve(argv[0], argv.data(), environ);
        // Reached only when execve failed. _exit skips the exit handlers and stdio buffers copied
        // from the parent, which sees the end through waitpid.
        _exit(127);
    }
    m_pid = pid;
    // Parent and child both set the group, so it exists whichever runs first and stop() can signal
    // it.
    setpgid(pid, pid);

    // Ready when the port accepts; a server that exits (port taken, bad configuration) failed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            // The child is already reaped, so its pid may be reused; clearing it keeps stop() from
            // signalling a stranger.
            m_pid = -1;
            std::string log, err;
            readFile(outPath, &log);
            readFile(m_dir + "/error.log", &err);
            *why = std::string(name(m_kind)) + " exited: " + log + err;
            return false;
        }
        if (portAccepts(m_port))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    stop();
    *why = std::string(name(m_kind)) + " did not come up";
    return false;
}

bool TestHttpServer::start(std::string* why)
{
    if (!prepare(why))
        return false;
    // A port is only known to be free at the moment it was probed. If another process takes it
    // first, the server exits and the next attempt uses a new port.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = FreeLoopbackPort();
        if (m_port != 0 && launch(why))
            return true;
    }
    return false;
}

void TestHttpServer::stop()
{
    // This also guards the kill calls: pid 0 would signal the caller's own group and -1 every
    // process it may signal.
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 0;
    bool reaped = false;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            reaped = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Whatever is left of the group we started (the server, workers, CGI children) ends now.
    kill(-m_pid, SIGKILL);
    // After SIGKILL the blocking wait is short, and it leaves no zombie behind.
    if (!reaped)
        waitpid(m_pid, &status, 0);
    m_pid = -1;
}

std::vector<uint8_t> TestHttpServer::jpeg() const
{
    std::string data;
    readFile(m_dir + "/www/mjpeg/snap.jpg", &data);
    return std::vector<uint8_t>(data.begin(), data.end());
}

std::vector<std::string> TestHttpServer::accessLog() const
{
    std::vector<std::string> lines;
    std::ifstream f(m_dir + "/access.log");
    std::string line;
    while (std::getline(f, line))
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

// Waits for count lines beyond the first from lines: with from 3 and count 2 it waits for 5 in
// total. At the time-out it returns what has arrived, possibly fewer than count; it can also
// return more.
std::vector<std::string> TestHttpServer::waitAccessLog(size_t from, size_t count, int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::vector<std::string> lines = accessLog();
    for (int round = 0; lines.size() < from + count && std::chrono::steady_clock::now() < deadline; ++round) {
        // lighttpd writes its access log every few seconds; a hang-up makes it write it now.
        if (m_kind == Kind::Lighttpd && m_pid > 0 && round % 25 == 0)
            kill(m_pid, SIGHUP);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        lines = accessLog();
    }
    // Keeps begin() + from inside the vector when nothing new has arrived.
    if (lines.size() <= from)
        return {};
    return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end());
}

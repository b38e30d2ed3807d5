/*
 * Keeps the settings in a sorted map behind one mutex and mirrors them to a file. load fills the
 * map, the readers return copies, and set changes it and rewrites the whole file under the same
 * lock, so two requests cannot mix their writes. Comment lines are skipped by load and are
 * therefore gone after the next save.
 */
#include "CamSettings.h"

#include <stdio.h>

#include <fstream>

CamSettings::CamSettings(std::string path) : m_path(std::move(path)) {}

bool CamSettings::load(const std::string& defaultPassword)
{
    std::ifstream in(m_path);
    if (!in) {
        std::lock_guard<std::mutex> g(m_mutex);
        m_values = {{"alias", "camsim"}, {"user3_name", "admin"}, {"user3_pwd", defaultPassword},
            {"user2_name", ""}, {"user2_pwd", ""}, {"user1_name", ""}, {"user1_pwd", ""},
            {"aefmt0", "0"}, {"aefmt1", "0"}, {"aefmt2", "0"}, {"aarg0", "14"}, {"aarg1", "14"},
            {"aarg2", "14"}};
        // The lock is still held, as saveLocked needs: it takes none itself.
        return saveLocked();
    }
    // Read whole before it replaces the values: a request never sees half a file.
    std::map<std::string, std::string> values;
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos)
            continue;
        // Only the first = splits the line, so a=b=c gives the key a and the value b=c. A repeated
        // key keeps its last value.
        values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    std::lock_guard<std::mutex> g(m_mutex);
    m_values = std::move(values);
    return true;
}

std::string CamSettings::get(const std::string& key, const std::string& fallback) const
{
    std::lock_guard<std::mutex> g(m_mutex);
    const auto it = m_values.find(key);
    return it == m_values.end() ? fallback : it->second;
}

bool CamSettings::set(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    // Unusable pairs are skipped without a report. When the write fails, the new values still
    // stand in memory.
    std::lock_guard<std::mutex> g(m_mutex);
    for (const auto& p : pairs) {
        // A line break would split one setting into two lines of the file.
        if (p.first.empty() || p.first.find_first_of("=\r\n") != std::string::npos
            || p.second.find_first_of("\r\n") != std::string::npos)
            continue;
        m_values[p.first] = p.second;
    }
    return saveLocked();
}

std::vector<std::pair<std::string, std::string>> CamSettings::all() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return {m_values.begin(), m_values.end()};
}

bool CamSettings::checkAccount(const std::string& user, const std::string& pwd) const
{
    std::lock_guard<std::mutex> g(m_mutex);
    for (int i = 1; i <= 3; ++i) {
        const auto n = m_values.find("user" + std::to_string(i) + "_name");
        const auto p = m_values.find("user" + std::to_string(i) + "_pwd");
        // An empty name marks an unused account, so an empty user does not match the blank user1
        // and user2.
        if (n != m_values.end() && !n->second.empty() && n->second == user && p != m_values.end() && p->second == pwd)
            return true;
    }
    return false;
}

bool CamSettings::saveLocked() const
{
    // Written beside and renamed over, so a crash never leaves half a file.
    const std::string tmp = m_path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!out)
            return false;
        for (const auto& kv : m_values)
            out << kv.first << '=' << kv.second << '\n';
        if (!out)
            return false;
    }
    // The block above has closed the stream, so its buffer is written out before the rename.
    return rename(tmp.c_str(), m_path.c_str()) == 0;
}

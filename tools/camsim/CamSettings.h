#pragma once
// The camera's settings: key=value lines in a file, read at start and written back after every
// change, so a set request changes what a later get answers (also across restarts).
#include <map>
#include <mutex>
#include <string>
#include <vector>

class CamSettings {
public:
    explicit CamSettings(std::string path);
    // Reads the file, replacing every value (also to read it again after a change on disk);
    // creates it with the default account when missing. False when unreadable.
    bool load(const std::string& defaultPassword);
    std::string get(const std::string& key, const std::string& fallback = "") const;
    // Sets each pair and writes the file once. False when the file could not be written.
    bool set(const std::vector<std::pair<std::string, std::string>>& pairs);
    std::vector<std::pair<std::string, std::string>> all() const;
    // True when user and password match one of the three accounts (user1..user3).
    bool checkAccount(const std::string& user, const std::string& pwd) const;

private:
    bool saveLocked() const;

    const std::string m_path;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_values;  // guarded by m_mutex
};

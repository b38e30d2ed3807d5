#pragma once
// One account of a camera as the user page keeps it. Two records are the same account when their
// ids are equal; an account the page has just added, which the camera has not numbered yet, has
// id 0. The creator sets role and id.
#include <QString>

class ZQ_UserInfo {
public:
    QString name;
    QString password;
    int role = 0;  // 1 Admin, 2 Operator, 3 Guest
    int id = 0;    // the camera's id of the account

    bool operator==(const ZQ_UserInfo& other) const { return id == other.id; }
    bool operator!=(const ZQ_UserInfo& other) const { return !(*this == other); }
};

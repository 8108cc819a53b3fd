#ifndef DATA_SESSION_ACCESSLEVEL_H
#define DATA_SESSION_ACCESSLEVEL_H

#include <QString>

// A level of rights a user can have, a row of G_ACCESS or one of the four
// built in; the display name is the stored name translated as a database
// text.
class TAccessLevel
{
public:
    TAccessLevel() = default;
    TAccessLevel(int code, const QString &name);

    // The built-in level 2 or 3.
    void setAdministrator();
    void setSystemAdministrator();
    void retranslate();

    // The built-in name of a code 0 to 3; empty for others.
    static QString builtInName(int code);

    int code = 0;
    QString displayName;
    QString name;
};

#endif // DATA_SESSION_ACCESSLEVEL_H

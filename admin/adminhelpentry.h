#ifndef ADMIN_ADMINHELPENTRY_H
#define ADMIN_ADMINHELPENTRY_H

#include <QString>

// The help page of one admin key (a G_ADMIN row). The address may hold the
// place marker "%1" for the tab index of the page.
struct TAdminHelpEntry
{
    int adminFormId = 0;
    QString helpUrl;
};

#endif // ADMIN_ADMINHELPENTRY_H

#ifndef CORE_SKINCOLOURS_H
#define CORE_SKINCOLOURS_H

#include <QColor>
#include <QString>

// The program's named palette: base colours ("green", "teal" ...) and role
// colours that name their use ("Tap_Early", "Course_Entry_Test" ...).
// Names are case-sensitive; an unknown name gives an invalid colour.
QColor skinColour(const QString &name);

#endif // CORE_SKINCOLOURS_H

#ifndef EDITORS_LEVELEDITOR_H
#define EDITORS_LEVELEDITOR_H

#include <QTabWidget>

// The tabbed widget every topic's level editor is built on; a topic's
// factory makes its editor for the form that hosts it.
class TLevelEditor : public QTabWidget
{
    Q_OBJECT

public:
    explicit TLevelEditor(QWidget *parent);
};

#endif // EDITORS_LEVELEDITOR_H

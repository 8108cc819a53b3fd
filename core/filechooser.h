#ifndef CORE_FILECHOOSER_H
#define CORE_FILECHOOSER_H

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The dialog in which the screens ask for files to read. Without an
// answerer the system's dialog opens (QFileDialog::getOpenFileNames).
//
// Test seam: setAnswerer installs a function that stands in for the user,
// as the message routines' answerer stands in at message boxes: it receives
// what the dialog would show and returns the chosen paths (none for a
// cancelled dialog). Install an empty function to go back to the dialog.
class TFileChooser
{
public:
    using Answerer = std::function<QStringList(QWidget *parent, const QString &caption,
                                               const QString &folder, const QString &filter)>;

    // The chosen files in the order the dialog gives them; empty when the
    // user cancelled. filter is the dialog's ";;"-separated filter list.
    static QStringList openFileNames(QWidget *parent, const QString &caption,
                                     const QString &folder, const QString &filter);
    static void setAnswerer(const Answerer &answerer);
};

#endif // CORE_FILECHOOSER_H

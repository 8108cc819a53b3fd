#ifndef ADMIN_LIBRARY_LIBRARYNOTATIONEDITING_H
#define ADMIN_LIBRARY_LIBRARYNOTATIONEDITING_H

#include <QObject>
#include <QPointer>

class TAdminContentFilePage;
class TAdminForm;
class TContentExtract;
class TContentFile;
class TNotationEditorUser;

// The Library page's notation items in the notation editor: a new score,
// or a file or extract opened in the editor's own window (made on first
// use and kept), and the notation stored back into the library when that
// window closes. Remembers which file the window was opened for, so that a
// second close stores nothing again.
class TLibraryNotationEditing : public QObject
{
    Q_OBJECT

public:
    explicit TLibraryNotationEditing(TAdminContentFilePage *page);

    void newNotation();
    // A file opens whole and editable when it may be edited; an extract
    // only to be viewed.
    void editNotation(TContentFile *file, TContentExtract *extract);
    // Stores the window's notation as the file it was opened for, or as a
    // new file, and selects it.
    void storeNotation();

signals:
    // The window to show, with whether it was just made.
    void showForm(TAdminForm *form, bool created);
    // The editor's window closed.
    void finished();

private:
    TNotationEditorUser *editorForm(bool &created);
    void showEditorForm(bool created);

    TAdminContentFilePage *m_page;
    QPointer<TNotationEditorUser> m_editor;
    bool m_editingNew = false;
    int m_editingFileNumber = 0;
};

#endif // ADMIN_LIBRARY_LIBRARYNOTATIONEDITING_H

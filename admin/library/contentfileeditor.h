#ifndef ADMIN_LIBRARY_CONTENTFILEEDITOR_H
#define ADMIN_LIBRARY_CONTENTFILEEDITOR_H

#include "admin/library/storedchoices.h"
#include "core/korvelform.h"

#include <QPointer>

#include <memory>

class QMenu;
class TAdminForm;
class TAppSession;
class TContentExtract;
class TContentFile;

namespace Ui {
class ContentFileEditor;
}

// The properties of one media item of the library and of its default
// extract: name, composer, ensemble, period, genre, description, tags and
// copyright, the advanced details and the musical content. The editor
// changes the records in memory only and sets their modified flags when it
// closes; the Library page saves them. An item that cannot be edited is
// shown with its fields disabled and left untouched.
class TContentFileEditor : public TKorvelForm
{
    Q_OBJECT

public:
    TContentFileEditor(TAppSession *owner, QWidget *parent);
    ~TContentFileEditor() override;

    // Binds the editor to the file, which must have a default extract,
    // and fills every control.
    void loadFile(TContentFile *file);
    // Writes the controls into the records; false, having warned, while a
    // text is longer than its column holds.
    bool storeFile();
    // Refills the composer list, keeping the chosen composer.
    void refreshComposers();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private slots:
    void on_actionEditComposers_triggered();
    void on_btnHelp_clicked();
    void composerFinished();

private:
    void showKindRows();
    // The first text that is too long for its column; empty when all fit.
    QString lengthError() const;

    TAppSession *owner;
    TContentFile *file = nullptr;
    TContentExtract *extract = nullptr;
    // Column capacities in characters; 0 where the schema does not say,
    // which sets no limit.
    int copyrightLimit = 0;
    int descriptionLimit = 0;
    int tagsLimit = 0;
    QPointer<TAdminForm> composerForm;
    QMenu *detailsMenu;
    TStoredChoices storedChoices;
    std::unique_ptr<Ui::ContentFileEditor> ui;
};

#endif // ADMIN_LIBRARY_CONTENTFILEEDITOR_H

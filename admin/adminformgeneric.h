#ifndef ADMIN_ADMINFORMGENERIC_H
#define ADMIN_ADMINFORMGENERIC_H

#include "admin/adminform.h"

#include <QPointer>

#include <memory>

class TAdminPage;

namespace Ui {
class frmAdminGeneric;
}

// An administration window that shows one page under a title row with the
// page's caption and a help button, which is also its title, and above a
// Close button. It takes its admin key and owner from
// the page and passes the page's requests on as its own. Closing it asks
// the page to store its edits first; a page that refuses keeps it open.
class TAdminFormGeneric : public TAdminForm
{
    Q_OBJECT

public:
    // The windows of the small settings pages, which keep their size.
    static constexpr Qt::WindowFlags fixedWindowFlags = Qt::Dialog
        | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint;
    // The windows of the pages with lists, which the user may maximise.
    static constexpr Qt::WindowFlags sizeableWindowFlags = Qt::Dialog | Qt::WindowTitleHint
        | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;

    // The page is created without a parent; the form takes it over.
    TAdminFormGeneric(TAdminPage *page, QWidget *parent,
                      Qt::WindowFlags flags = Qt::WindowFlags());
    ~TAdminFormGeneric() override;

    // Null once the page has been destroyed.
    TAdminPage *page() const;
    QString caption() const;

    // Puts a widget of the page into the title row, just before the help
    // button; successive widgets line up in call order.
    void addButton(QWidget *widget);

    QString copyright() const override;

public slots:
    void setWindowCaption(const QString &caption);

protected:
    void retranslate() override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnHelp_clicked();

private:
    QPointer<TAdminPage> m_page;
    std::unique_ptr<Ui::frmAdminGeneric> ui;
};

#endif // ADMIN_ADMINFORMGENERIC_H

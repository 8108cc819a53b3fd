#ifndef STUDENT_DTERINFOWIDGET_H
#define STUDENT_DTERINFOWIDGET_H

#include <QGroupBox>
#include <QVector>

#include <memory>

namespace Ui {
class TDTerInfoWidget;
}

class QListWidgetItem;

// The music-term glossary of a lesson page: a list of terms, filtered by
// category or limited to the numbers the page names, and the meaning of
// the selected one.
class TDTerInfoWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString termNumbers READ termNumbers WRITE setTermNumbers DESIGNABLE true
                   SCRIPTABLE true STORED true)

public:
    explicit TDTerInfoWidget(QWidget *parent = nullptr);
    ~TDTerInfoWidget() override;

    // The terms the page lists, comma-separated and in that order; empty
    // for all. Numbers without a term are kept and listed as nothing.
    QString termNumbers() const;
    void setTermNumbers(const QString &text);

private slots:
    void on_showAll_clicked();
    void on_showFiltered_clicked();
    void on_termList_currentItemChanged(QListWidgetItem *current);
    void on_termFilter_currentIndexChanged(int index);

private:
    // Refills the list with the terms of category, -1 for every category.
    void fillList(int category);

    std::unique_ptr<Ui::TDTerInfoWidget> ui;
    QVector<int> m_numbers;
};

#endif // STUDENT_DTERINFOWIDGET_H

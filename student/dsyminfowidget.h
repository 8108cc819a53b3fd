#ifndef STUDENT_DSYMINFOWIDGET_H
#define STUDENT_DSYMINFOWIDGET_H

#include <QGroupBox>
#include <QVector>

#include <memory>

namespace Ui {
class TDSymInfoWidget;
}

class QListWidgetItem;

// The music-symbol glossary of a lesson page: a list of symbols, filtered
// by category or limited to the numbers the page names, and for the
// selected one its picture and meaning. Note-value markup in the texts reads
// in the lesson's naming style.
class TDSymInfoWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString symbolNumbers READ symbolNumbers WRITE setSymbolNumbers DESIGNABLE true
                   SCRIPTABLE true STORED true)

public:
    explicit TDSymInfoWidget(int nameStyle, QWidget *parent = nullptr);
    ~TDSymInfoWidget() override;

    // The symbols the page lists, comma-separated; empty for all. Numbers
    // without a symbol are kept and listed as nothing.
    QString symbolNumbers() const;
    void setSymbolNumbers(const QString &text);

private slots:
    void on_showAll_clicked();
    void on_showFiltered_clicked();
    void on_symbolList_currentItemChanged(QListWidgetItem *current);
    void on_symbolFilter_currentIndexChanged(int index);

private:
    // Refills the list with the symbols of category, -1 for every category.
    void fillList(int category);

    std::unique_ptr<Ui::TDSymInfoWidget> ui;
    const int m_nameStyle;
    QVector<int> m_numbers;
};

#endif // STUDENT_DSYMINFOWIDGET_H

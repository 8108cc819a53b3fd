#ifndef WIDGETS_STACKEDWIDGET_H
#define WIDGETS_STACKEDWIDGET_H

#include <QSizePolicy>
#include <QStackedWidget>

// A stacked widget that can take the size of its current page instead of
// the largest one.
class TStackedWidget : public QStackedWidget
{
    Q_OBJECT
    Q_PROPERTY(bool adjustSizeToCurrent READ adjustSizeToCurrent WRITE setAdjustSizeToCurrent)

public:
    explicit TStackedWidget(QWidget *parent = nullptr);

    bool adjustSizeToCurrent() const { return m_adjustSizeToCurrent; }
    void setAdjustSizeToCurrent(bool adjust) { m_adjustSizeToCurrent = adjust; }

    // The current page takes the two policies, every other page Ignored; a
    // direction passed as Ignored leaves that direction of every page alone.
    void setPagesSizePolicy(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool m_adjustSizeToCurrent = false;
};

#endif // WIDGETS_STACKEDWIDGET_H

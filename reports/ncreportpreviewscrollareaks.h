#ifndef REPORTS_NCREPORTPREVIEWSCROLLAREAKS_H
#define REPORTS_NCREPORTPREVIEWSCROLLAREAKS_H

#include <QScrollArea>

class NCReportPreviewWindowKS;

// The scroll area of the report preview: Page Down at the bottom of a page
// turns to the top of the next, Page Up at the top of a page to the bottom
// of the one before.
class NCReportPreviewScrollAreaKS : public QScrollArea
{
    Q_OBJECT

public:
    explicit NCReportPreviewScrollAreaKS(NCReportPreviewWindowKS *window);
    ~NCReportPreviewScrollAreaKS() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    NCReportPreviewWindowKS *m_window;
};

#endif // REPORTS_NCREPORTPREVIEWSCROLLAREAKS_H

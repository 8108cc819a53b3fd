#ifndef REPORTS_KIT_NCREPORTPREVIEWPAGECONTAINER_H
#define REPORTS_KIT_NCREPORTPREVIEWPAGECONTAINER_H

#include <QPicture>
#include <QPointer>
#include <QWidget>

class NCReportPreviewOutput;

// The widget that shows one page of a preview output on a white sheet at
// a zoom factor (1.0 is the paper's real size on the screen). A page number
// outside 1 to the page count shows nothing.
class NCReportPreviewPageContainer : public QWidget
{
    Q_OBJECT

public:
    explicit NCReportPreviewPageContainer(QWidget *parent = nullptr);
    ~NCReportPreviewPageContainer() override;

    void setOutput(NCReportPreviewOutput *output);
    NCReportPreviewOutput *output() const { return m_output; }
    void showPage(int page);
    int page() const { return m_page; }
    double zoomFactor() const { return m_zoom; }
    void setZoomFactor(double zoom);

    QSize sizeHint() const override;
    // The zoom at which the sheet and its shadow are the width given, 0
    // without an output.
    double zoomForWidth(int pixels) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void loadPicture();
    double pixelsPerMm() const;

    QPointer<NCReportPreviewOutput> m_output;
    int m_page = 0;
    double m_zoom = 1.0;
    QPicture m_picture;
    bool m_havePicture = false;
};

#endif // REPORTS_KIT_NCREPORTPREVIEWPAGECONTAINER_H

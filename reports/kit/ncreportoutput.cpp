/*
 * Supplies what the outputs share: the page range, a setup that accepts any paper, and the scaling
 * to drawing units.
 */
#include "reports/kit/ncreportoutput.h"

#include <QPainter>

namespace {

constexpr double reportMmPerInch = 25.4;

} // namespace

NCReportOutput::NCReportOutput(QObject *parent) : QObject(parent) {}

NCReportOutput::~NCReportOutput() = default;

void NCReportOutput::setPageRange(int from, int to)
{
    m_pageFrom = from;
    m_pageTo = to;
}

bool NCReportOutput::setup(const NCReportPageOptions &options)
{
    m_pageOptions = options;
    m_errorText.clear();
    return true;
}

void NCReportOutput::addText(const QString &, const QRectF &) {}

void NCReportOutput::scaleToUnits(QPainter &painter, double dotsPerInch)
{
    // At 254 dots per inch a millimetre is 10 dots, so the scale is 0.1.
    const double scale = dotsPerInch / reportMmPerInch / unitsPerMm;
    painter.scale(scale, scale);
}

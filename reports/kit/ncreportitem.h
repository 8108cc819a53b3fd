#ifndef REPORTS_KIT_NCREPORTITEM_H
#define REPORTS_KIT_NCREPORTITEM_H

#include <QLineF>
#include <QRectF>
#include <QString>

// One item of a band: a fixed label, a field that shows a value, or a line.
// Geometry is in millimetres from the band's top-left corner.
struct NCReportItem
{
    enum Kind { Label, Field, Line };
    // Where a field's value comes from.
    enum Source { ColumnSource, ParameterSource, ExpressionSource, PageNumberSource };
    enum DataType { TextType, NumberType, DateType, DateTimeType, RichTextType };
    // Footer fields may total their column, or their expression read on
    // each row, over the group's rows (the report footer's: every row).
    enum Aggregate { NoAggregate, SumAggregate, CountAggregate, AverageAggregate };

    Kind kind = Label;
    QRectF rect;
    QLineF line;
    double lineWidth = 0.2;
    // A label's text; a field's column, parameter name or expression.
    QString text;
    Source source = ColumnSource;
    DataType dataType = TextType;
    // Date and date-time patterns, the decimals of a number, or for the page
    // number a text with %1 (page) and %2 (page count).
    QString formatText;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool bold = false;
    bool italic = false;
    // Points; 0 takes the report's size.
    double fontSize = 0.0;
    Aggregate aggregate = NoAggregate;
};

#endif // REPORTS_KIT_NCREPORTITEM_H

#ifndef REPORTS_KIT_NCREPORTDEFREADER_H
#define REPORTS_KIT_NCREPORTDEFREADER_H

#include <QString>

class NCReportDef;

// Reads a report definition from its XML text. Lengths are millimetres,
// font sizes points; an attribute left out takes the default shown.
//
//   <report name="" pageSize="A4|Letter" orientation="portrait|landscape"
//           endless="false" topMargin="10" bottomMargin="10"
//           leftMargin="10" rightMargin="10" fontFamily="DejaVu Sans"
//           fontSize="9">
//     <parameters><parameter name="dateRange"/>...</parameters>
//     <datasources>
//       <datasource id="main" type="sql|text" openRole="begin|child|group"
//                   source="static|file|parameter" location=""
//                   allowEmpty="true" recordFilter=""
//                   connection="internal|external" connectionName=""
//                   host="" database="" user="" password="" port="0"
//                   driver="" options="">statement, or tab-separated rows
//                   under a line of column names for type text</datasource>
//     </datasources>
//     <pageHeader height="0"> items </pageHeader>
//     <pageFooter height="0"> items </pageFooter>
//     <groups>
//       <group id="" column="" startsOnNewPage="false">
//         <header height="0"> items </header>
//         <footer height="0"> items </footer>
//       </group>
//     </groups>
//     <detail datasource="main" height="5"> items </detail>
//     <noRows height="0"> items </noRows>
//     <reportFooter height="0"> items </reportFooter>
//   </report>
//
// Items (x, y, width and height place them in their band, which holds them
// whole, as the page's width between its margins does):
//   <label x y width height align="left|center|right" bold="false"
//          italic="false" fontSize="0">text</label>
//   <field x y width height align bold italic fontSize
//          column="NAME" | parameter="name" | expression="script" |
//          pageNumber="Page %1 of %2"
//          type="text|number|date|datetime|richtext" format=""
//          aggregate="none|sum|count|avg"/>
//   <line x1 y1 x2 y2 width="0.2"/>
//
// An expression is a script of the report's evaluator; D.NAME is the
// current row's column NAME, P.name a parameter. A group footer's fields
// total the group's rows, the report footer's, after the last row, all of
// them: an aggregate totals the field's column, and an expression reads
// the sums as T.NAME. A number's format is its
// count of decimals, a date's or date-time's a pattern of QDateTime.
class NCReportDefReader
{
public:
    // Fills an empty definition; false with the reason, the definition then
    // partly filled, when the text is not a definition that can run.
    static bool read(const QString &xml, NCReportDef *definition, QString &errorText);
};

#endif // REPORTS_KIT_NCREPORTDEFREADER_H

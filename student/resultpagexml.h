#ifndef STUDENT_RESULTPAGEXML_H
#define STUDENT_RESULTPAGEXML_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class TResultPageMobile;
class TTaskResult;

// Saves the result page as a small XML document and restores it: the
// document names the page of the stack that is current and holds, for that
// page, the texts and hidden states of its labels, its notations (as
// compressed notation data) and, on the pictures page, its texts, pictures
// and spacers in layout order.
//
//   <resultPage version="1">
//    <pageTwoScore>
//     <scoreTwoMessage hidden="1"/>
//     <scoreTwoTopCaption hidden="0">Correct Answer</scoreTwoTopCaption>
//     <scoreTwoTop hidden="0">4b534d4c...</scoreTwoTop>
//     ...
//
// A page of a topic's own is written as an empty page element.
class TResultPageXml
{
    Q_DECLARE_TR_FUNCTIONS(TResultPageXml)

public:
    // The document of the page's current state, written into out from its
    // first byte (pass an empty array).
    static void write(TResultPageMobile *page, QByteArray &out);
    // Restores the page from the document: the page it names becomes
    // current with the content read. A document that names no page of the
    // stack or a page the format has no content for, or whose page element
    // is incomplete, damaged or holds a notation or picture that does not
    // load, leaves the page as it was; the message is in result (code
    // GeneralError).
    static bool read(TTaskResult &result, TResultPageMobile *page, const QByteArray &data);
};

#endif // STUDENT_RESULTPAGEXML_H

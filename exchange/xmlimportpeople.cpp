// The classes and users of a transfer document, reused by name or added,
// and the fix-ups that wait until the rows they refer to are in: class
// owners and class syllabi (a missing built-in one left out with a word).
#include "exchange/xmlimportpeople.h"

#include "core/base/numberhelpers.h"
#include "data/db/sqlquery.h"
#include "data/db/userpassword.h"
#include "exchange/xmlerror.h"
#include "exchange/xmlimport.h"
#include "exchange/xmlimportkeys.h"
#include "exchange/xmlrowwriter.h"

namespace {

// Turns the class and user nodes of a transfer document into database rows and records in key maps
// which stored key each file number became. References that point forward are held back: a class's
// owner until the users are in, its syllabi until the syllabi are in. ImportClasses has to run
// before ImportUsers, because users look up their class in classMap, and UpdateClassSyllabus needs
// a filled syllabusMap. ImportUsers settles the owners itself at its end. The steps share one
// query, and a node they can't place ends the import with EXmlError.
const QString classKey = QStringLiteral("CLASS_NUM");
const QString userKey = QStringLiteral("USER_NUM");
const QString syllabusKey = QStringLiteral("SYLLABUS_NUM");
const QString loginNameColumn = QStringLiteral("LOGIN_NAME");
const QString passwordColumn = QStringLiteral("PASS_WORD");
constexpr int standardClass = 1;
// Files before this version carry no drill options of a user and no
// solfege choice of a class.
constexpr int firstVersionWithUserOptions = 50;

// Reads the number and removes the attribute, so a later InsertRow on the element does not write
// the file's number into the row. A missing or non-numeric attribute gives 0, which callers take
// as "none".
int takeIntAttribute(QDomElement &element, const QString &name)
{
    const int value = element.attribute(name, QStringLiteral("0")).toInt();
    element.removeAttribute(name);
    return value;
}

} // namespace

void TXmlImportPeople::ImportClasses(const QDomElement &node)
{
    m_importer.ReportProgress(tr("Importing classes"));
    // A child that is not an element, such as an XML comment, becomes a null element with an empty
    // name and so ends in the exception too.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        QDomElement element = child.toElement();
        if (element.nodeName() == QLatin1String("G_CLASS"))
            InputClass(element);
        else if (element.nodeName() == QLatin1String("G_CLASS_SYLLABUS"))
            InputClassSyllabus(element);
        else
            throw EXmlError(tr("Unknown classes node '%1'").arg(element.nodeName()));
    }
}

// The syllabus and owner numbers are taken off first, since neither row need exist yet. They are
// kept under the stored class key, but the values stay the file's numbers until the update steps
// translate them.
void TXmlImportPeople::InputClass(QDomElement &node)
{
    const int syllabus = takeIntAttribute(node, syllabusKey);
    const int owner = takeIntAttribute(node, userKey);
    const QString name = node.attribute(QStringLiteral("CLASS_NAME"));
    const int existing = m_keys.FindName(node, classKey, QStringLiteral("CLASS_NAME"));
    int classNum = existing;
    if (existing) {
        m_keys.MapKey(node, classKey, m_keys.classMap, existing);
        // A name match is accepted for class 1 alone. If the name belongs to stored class 7, the
        // import stops here before anything is written to that class.
        if (existing != standardClass)
            throw EXmlError(tr("Class '%1' has unexpected standard id %2").arg(name).arg(existing));
        // A version 49 file gets an explicit 0 here, while a version 50 file keeps the value it
        // carries.
        if (m_importer.fileVersion() < firstVersionWithUserOptions)
            node.setAttribute(QStringLiteral("USE_SOLFEGE"), QStringLiteral("0"));
        m_rows.InsertRow(node, true);
    } else {
        classNum = m_keys.NewKey(node, classKey, m_keys.classMap, QStringLiteral("G_CLASS"));
        m_rows.InsertRow(node, false);
    }
    // With 0 or no syllabus nothing is queued, so UpdateClassSyllabus leaves that class's
    // SYLLABUS_NUM alone.
    if (syllabus > 0)
        m_classSyllabi.insert(classNum, syllabus);
    if (owner > 0)
        m_classOwners.insert(classNum, owner);
    if (node.hasChildNodes())
        throw EXmlError(tr("Class node '%1' has unexpected sub-nodes").arg(name));
}

// Writes no row itself. The class reference is translated at once because the classes are known,
// while the syllabus number waits in the multi hash, where one class can hold several.
void TXmlImportPeople::InputClassSyllabus(QDomElement &node)
{
    int classNum = 0;
    m_keys.FixupReference(node, classKey, m_keys.classMap, true, &classNum);
    const int syllabus = node.attribute(syllabusKey, QStringLiteral("0")).toInt();
    if (classNum > 0 && syllabus > 0)
        m_classSyllabusLinks.insert(classNum, syllabus);
    if (node.hasChildNodes())
        throw EXmlError(tr("Class node '%1' has unexpected sub-nodes").arg(node.attribute(classKey)));
}

void TXmlImportPeople::ImportUsers(const QDomElement &node)
{
    m_importer.ReportProgress(tr("Importing users"));
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        QDomElement element = child.toElement();
        if (element.nodeName() == QLatin1String("G_USER"))
            InputUser(element);
        else if (element.nodeName() == QLatin1String("G_USER_CLASS"))
            InputUserClass(element);
        else
            throw EXmlError(tr("Unknown users node '%1'").arg(element.nodeName()));
    }
    // Must follow the loop: an owner can be any user of the file, and userMap is complete only
    // when the last user node has been handled.
    UpdateClassUser();
}

// A user whose login name is already stored is only mapped to that key: nothing from the file is
// written, so password, access level and class stay as they are. The checks and fix-ups in the
// other branch therefore concern new users alone.
void TXmlImportPeople::InputUser(QDomElement &node)
{
    const QString login = node.attribute(loginNameColumn);
    const int existing = m_keys.FindName(node, userKey, loginNameColumn);
    if (existing) {
        m_keys.MapKey(node, userKey, m_keys.userMap, existing);
    } else {
        const int access = node.attribute(QStringLiteral("USER_ACCESS"), QStringLiteral("0")).toInt();
        // An equal level passes: an importer with level 2 can bring in a user of level 2, but not
        // one of level 3. With the default of 0, new users above level 0 are refused.
        if (access > m_importerAccess)
            throw EXmlError(tr("User '%1' has a higher access level than yours").arg(login));
        // Only a hash is taken; a user whose file holds the plain text
        // chooses a new password at the first login.
        if (node.hasAttribute(passwordColumn)
            && !TUserPassword::isHash(node.attribute(passwordColumn))) {
            node.removeAttribute(passwordColumn);
            node.setAttribute(QStringLiteral("MUST_CHANGE_PASSWORD"), QStringLiteral("1"));
        }
        // Enters the new key in userMap, where InputUserClass and the class owner update find it
        // later.
        m_keys.NewKey(node, userKey, m_keys.userMap, QStringLiteral("G_USER"));
        const int fileClass = m_keys.FixupReference(node, classKey, m_keys.classMap, true);
        // Class 1 is the one built-in class that ImportClasses accepts as a name match, so a user
        // who refers to another built-in class is put in class 1.
        if (isBuiltInNumber(fileClass) && fileClass != standardClass)
            node.setAttribute(classKey, QString::number(standardClass));
        // A file's 0 for no drill options is stored as NULL.
        TXmlImport::ClearZeroAttribute(node, QStringLiteral("DRILL_OPTIONS_NUM"));
        // The cleared 0 above has to come first, so that "no options" is not looked up as a
        // reference. The built-in check follows the translation and uses the login to name the
        // user in its message.
        if (m_importer.fileVersion() >= firstVersionWithUserOptions) {
            m_keys.FixupReference(node, QStringLiteral("DRILL_OPTIONS_NUM"),
                                  m_keys.drillOptionsMap, true);
            m_importer.RefuseMissingBuiltInOptions(node, login);
        }
        m_rows.InsertRow(node, false);
    }
    if (node.hasChildNodes())
        throw EXmlError(tr("User node '%1' has unexpected sub-nodes").arg(login));
}

void TXmlImportPeople::InputUserClass(QDomElement &node)
{
    // Both numbers must be translated before the insert, so the nodes of the user and the class
    // have to come earlier in the document than this link.
    m_keys.FixupReference(node, userKey, m_keys.userMap, true);
    m_keys.FixupReference(node, classKey, m_keys.classMap, true);
    m_rows.InsertRow(node, false);
    if (node.hasChildNodes())
        throw EXmlError(tr("UserClass node %1,%2 has unexpected sub-nodes")
                            .arg(node.attribute(userKey), node.attribute(classKey)));
}

void TXmlImportPeople::UpdateClassUser()
{
    if (m_classOwners.isEmpty())
        return;
    m_importer.ReportProgress(tr("Updating class-user"));
    // The prepared statement stays in the shared query while execPending runs it for the waiting
    // pairs. userMap goes along because the pairs still hold the file's owner numbers.
    if (!m_query.prepare(m_result, QStringLiteral("update G_CLASS set USER_NUM = :USER_NUM "
                                                  "where CLASS_NUM = :CLASS_NUM")))
        throw EXmlError(tr("Unable to prepare class user update"), m_result);
    m_rows.execPending(m_classOwners, &m_keys.userMap, classKey, userKey,
                       tr("Unable to execute class user update"));
}

void TXmlImportPeople::UpdateClassSyllabus()
{
    if (m_classSyllabusLinks.isEmpty() && m_classSyllabi.isEmpty())
        return;
    m_importer.ReportProgress(tr("Updating class-syllabus"));
    // The look-ups prepare their own statement on the shared query, so both must be done before
    // the insert is prepared; afterwards they would displace it. The multi hash is passed as its
    // QHash base, and the walk still visits each of a class's syllabi.
    leaveOutMissingSyllabi(m_classSyllabusLinks);
    leaveOutMissingSyllabi(m_classSyllabi);
    if (!m_query.prepare(m_result, QStringLiteral("insert into G_CLASS_SYLLABUS "
                                                  "values (:CLASS_NUM, :SYLLABUS_NUM)")))
        throw EXmlError(tr("Unable to prepare class syllabus insert"), m_result);
    m_rows.execPending(m_classSyllabusLinks, &m_keys.syllabusMap, classKey, syllabusKey,
                       tr("Unable to execute class syllabus insert"));
    // Prepared only after the links are in, as it takes over the same query.
    if (!m_query.prepare(m_result, QStringLiteral("update G_CLASS set SYLLABUS_NUM = "
                                                  ":SYLLABUS_NUM where CLASS_NUM = :CLASS_NUM")))
        throw EXmlError(tr("Unable to prepare class syllabus update"), m_result);
    m_rows.execPending(m_classSyllabi, &m_keys.syllabusMap, classKey, syllabusKey,
                       tr("Unable to execute class syllabus update"));
}

// A class naming a built-in syllabus that this installation lacks (an
// older or another edition's) is imported without it, as it is after that
// syllabus's delete: the class stays usable and its teacher chooses
// another.
void TXmlImportPeople::leaveOutMissingSyllabi(TKeyMap &pending)
{
    const QString lookup = QStringLiteral("select C.CLASS_NAME, (select count(*) from G_SYLLABUS S "
                                          "where S.SYLLABUS_NUM = :SYLLABUS_NUM) from G_CLASS C "
                                          "where C.CLASS_NUM = :CLASS_NUM");
    for (auto entry = pending.begin(); entry != pending.end();) {
        const int syllabus = entry.value();
        // Only built-in numbers are checked, as other syllabi arrive with the file and are found
        // through syllabusMap.
        if (!isBuiltInNumber(syllabus)) {
            ++entry;
            continue;
        }
        // Prepared for each look-up: a finished cursor is not run again.
        if (!m_query.prepare(m_result, lookup))
            throw EXmlError(tr("Unable to prepare class syllabus lookup"), m_result);
        m_query.bindInt(syllabusKey, syllabus);
        m_query.bindInt(classKey, entry.key());
        // The count sits in a sub-select, so a missing syllabus still returns a row with the class
        // name and 0. No row at all means the class itself is not stored, which is an error.
        if (!m_query.exec(m_result) || !m_query.next())
            throw EXmlError(tr("Unable to execute class syllabus lookup"), m_result);
        const QString className = m_query.valueStringAt(0);
        const bool exists = m_query.valueIntAt(1) > 0;
        // Name and count are copied out before the cursor is closed, because the message below
        // still needs the name.
        m_query.finish();
        if (exists) {
            ++entry;
            continue;
        }
        m_importer.ReportProgress(tr("Class '%1' names the built-in syllabus %2, which this "
                                     "installation does not have; the class is imported "
                                     "without it.")
                                      .arg(className)
                                      .arg(syllabus));
        // erase returns the entry after the removed one, so the loop must not advance again.
        entry = pending.erase(entry);
    }
}

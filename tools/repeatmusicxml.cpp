// Writes a longer MusicXML score for measuring: every part's measures
// repeated a number of times, the measures numbered on from 1.
// Usage: repeatmusicxml <input.musicxml> <times> <output.musicxml>

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QTextStream>

namespace {

// Returns the exit code, so that main() can report and leave in one statement.
int fail(const QString &message)
{
    QTextStream(stderr) << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool ok = false;
    // value() gives an empty text for a missing argument, which fails to convert, so the argument
    // count can be checked afterwards.
    const int times = arguments.value(2).toInt(&ok);
    if (arguments.size() != 4 || !ok || times < 1)
        return fail(QStringLiteral("usage: repeatmusicxml <input.musicxml> <times> <output.musicxml>"));

    QFile input(arguments.at(1));
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(input.fileName()));
    QDomDocument document;
    QString error;
    if (!document.setContent(&input, &error))
        return fail(QStringLiteral("%1: %2").arg(input.fileName(), error));

    const QDomNodeList parts = document.documentElement().elementsByTagName(QStringLiteral("part"));
    for (int p = 0; p < parts.count(); ++p) {
        QDomElement part = parts.at(p).toElement();
        // The original measures are collected before anything is appended, so the copies are not
        // copied in turn.
        QList<QDomElement> measures;
        for (QDomElement m = part.firstChildElement(QStringLiteral("measure")); !m.isNull();
             m = m.nextSiblingElement(QStringLiteral("measure")))
            measures << m;
        // Counting starts at 1 because the originals are the first pass: 4 measures with times 3
        // get 8 copies, 12 in all.
        for (int t = 1; t < times; ++t) {
            // A node has one parent, so appending the measure itself would only move it. The deep
            // clone brings its notes along.
            for (const QDomElement &measure : qAsConst(measures))
                part.appendChild(measure.cloneNode(true));
        }
        // The originals are renumbered too, so a pickup measure numbered 0 becomes 1.
        int number = 1;
        for (QDomElement m = part.firstChildElement(QStringLiteral("measure")); !m.isNull();
             m = m.nextSiblingElement(QStringLiteral("measure")))
            m.setAttribute(QStringLiteral("number"), number++);
    }

    QFile output(arguments.at(3));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write %1").arg(output.fileName()));
    output.write(document.toByteArray(2));
    return 0;
}

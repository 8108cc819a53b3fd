// A report expression's shown texts, as a run translates them: each lies in
// the script between its quotes, in order; written back with other quotes,
// backslashes or line ends inside, the script shows the same number of
// texts, now with the new values.

#include "fuzzinput.h"
#include "reports/scriptwords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString script = TFuzzInput(data, size).text();
    const QVector<ScriptWord> words = scriptWords(script);
    int end = 0;
    QString changed = script;
    for (auto it = words.crbegin(); it != words.crend(); ++it) {
        fuzzCheck(it->start >= 0 && it->length >= 2 && it->start + it->length <= script.size(),
                  "a text lies in the script");
        changed.replace(it->start, it->length,
                        quotedScriptText(it->text + QStringLiteral("'\"\\\n")));
    }
    for (const ScriptWord &word : words) {
        fuzzCheck(word.start >= end, "the texts come in order, apart");
        end = word.start + word.length;
    }
    const QVector<ScriptWord> again = scriptWords(changed);
    fuzzCheck(again.size() == words.size(), "written back, the script shows as many texts");
    for (int i = 0; i < again.size() && i < words.size(); ++i)
        fuzzCheck(again.at(i).text == words.at(i).text + QStringLiteral("'\"\\\n"),
                  "written back, each text reads as written");
    return 0;
}

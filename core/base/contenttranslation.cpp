#include "core/base/contenttranslation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

const char *const contextNames[ccContentContextCount] = {
    "c_chopro_chord.chord_name_base", // 0
    "c_chord.chord_desc", // 1
    "c_chord.chord_name", // 2
    "c_composer.name_first", // 3
    "c_composer.name_last", // 4
    "c_concept.question", // 5
    "c_concept.answer_1", // 6
    "c_content_extract.extract_desc", // 7
    "c_content_extract.extract_name", // 8
    "c_content_extract.meta_info", // 9
    "c_content_extract.tags", // 10
    "c_content_file.copyright", // 11
    "c_content_question.drill_title", // 12
    "c_content_question.instructions", // 13
    "c_content_question.question_name", // 14
    "c_content_question.question_text", // 15
    "c_content_question.tags", // 16
    "c_content_rating.rating_name", // 17
    "c_content_rating.rating_name_edu_uk", // 18
    "c_content_rating.rating_name_edu_us", // 19
    "c_ensemble.ensemble_name", // 20
    "c_instrument.instrument_name", // 21
    "c_instrument_answer.answer_text", // 22
    "c_instrument_group.group_name", // 23
    "c_instrument_question.question_text", // 24
    "c_interval.interval_name", // 25
    "c_interval_group.group_name", // 26
    "c_jazchopro_groups.description", // 27
    "c_meter_type.meter_type_name", // 28
    "c_music_genre.genre_name", // 29
    "c_music_period.music_period_name", // 30
    "c_music_period.broader_period_name", // 31
    "c_ornament.question_text", // 32
    "c_ornament.orn_desc", // 33
    "c_polrhy_pattern.pattern_name", // 34
    "c_question_choice.choice_text", // 35
    "c_scale.scale_name", // 36
    "c_scale.scale_desc", // 37
    "c_symbol.question_text", // 38
    "c_symbol.answer_1", // 39
    "c_term.answer_1", // 40
    "c_tempo_range.tempo_range_name", // 41
    "c_tonality.tonality_name", // 42
    "g_access.access_name", // 43
    "g_admin_menu.caption", // 44
    "g_class.class_name", // 45
    "g_content_option.description", // 46
    "g_country.printable_country_name", // 47
    "g_course.course_name", // 48
    "g_course.course_desc", // 49
    "g_course.copyright_message", // 50
    "g_course.group_name", // 51
    "g_course_entry.entry_title", // 52
    "g_course_entry_type.entry_desc", // 53
    "g_groups.group_name", // 54
    "g_groups.group_name_formatted", // 55
    "g_language.language_name", // 56
    "g_lesson.lesson_name", // 57
    "g_lesson.lesson_desc", // 58
    "g_level.level_name", // 59
    "g_level.level_desc", // 60
    "g_log_type.log_type_name", // 61
    "g_midi.midi_name", // 62
    "g_mididrum.drum_name", // 63
    "g_report_type.report_title", // 64
    "g_report_type.report_desc", // 65
    "g_syllabus.syllabus_name", // 66
    "g_syllabus.syllabus_desc", // 67
    "g_syllabus.copyright_message", // 68
    "g_time_zone.time_zone_name", // 69
    "g_topics.topic_name", // 70
    "g_topics.topic_name_formatted", // 71
    "g_voice.voice_name", // 72
    "notation_xml", // 73
    "g_report_xml.report_xml", // 74
    "c_chord_user.chord_name_classical", // 75
    "c_chord_user.chord_name_jazz", // 76
    "c_chord_voicing.voicing_name", // 77
};

TProgramTranslatorProvider programTranslatorProvider = nullptr;

} // namespace

const char *contentContextName(int index)
{
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(ccContentContextCount))
        return nullptr;
    return contextNames[index];
}

QString translateContentText(int contextIndex, const QString &text)
{
    const char *context = contentContextName(contextIndex);
    if (!context)
        return QString();
    return QCoreApplication::translate(context, text.toUtf8().constData(), nullptr, -1);
}

QString storedFormOf(const QString &shown, const QString &untranslated, int contentContext)
{
    return shown == translateContentText(contentContext, untranslated) ? untranslated : shown;
}

void setProgramTranslatorProvider(TProgramTranslatorProvider provider)
{
    programTranslatorProvider = provider;
}

bool isContentTextUntranslated(int contextIndex, const QString &text)
{
    const QTranslator *translator = programTranslatorProvider ? programTranslatorProvider()
                                                              : nullptr;
    const char *context = contentContextName(contextIndex);
    if (!translator || !context)
        return false;
    return translator->translate(context, text.toUtf8().constData(), nullptr, -1).isEmpty();
}

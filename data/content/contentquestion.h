#ifndef DATA_CONTENT_CONTENTQUESTION_H
#define DATA_CONTENT_CONTENTQUESTION_H

// One question of the content library, known by its QUESTION_NUM.
class TContentQuestion
{
public:
    explicit TContentQuestion(int questionNum = 0) : QUESTION_NUM(questionNum) {}

    int QUESTION_NUM;
};

#endif // DATA_CONTENT_CONTENTQUESTION_H

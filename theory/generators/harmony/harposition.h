#ifndef THEORY_GENERATORS_HARMONY_HARPOSITION_H
#define THEORY_GENERATORS_HARMONY_HARPOSITION_H

// The place of a chord in a progression: bar and chord, both counted from
// 1. (-1, -1) is no position, before the first chord or past the last; a
// chord number of 0 addresses no chord.
class THar_Position
{
public:
    constexpr THar_Position() = default;
    constexpr THar_Position(int bar, int chord) : bar(bar), chord(chord) {}

    static constexpr THar_Position none() { return THar_Position(); }
    constexpr bool isNone() const { return bar == -1 && chord == -1; }

    int bar = -1;
    int chord = -1;
};

constexpr bool positionsEqual(const THar_Position &a, const THar_Position &b)
{
    return a.bar == b.bar && a.chord == b.chord;
}

constexpr bool operator==(const THar_Position &a, const THar_Position &b)
{
    return positionsEqual(a, b);
}

constexpr bool operator!=(const THar_Position &a, const THar_Position &b)
{
    return !positionsEqual(a, b);
}

#endif // THEORY_GENERATORS_HARMONY_HARPOSITION_H

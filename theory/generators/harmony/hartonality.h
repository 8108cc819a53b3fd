#ifndef THEORY_GENERATORS_HARMONY_HARTONALITY_H
#define THEORY_GENERATORS_HARMONY_HARTONALITY_H

// The tonality arguments of the harmony data: which flags, label columns
// and forbidden pairs apply. Any other value matches nothing.
namespace THar_Tonality {
constexpr int Major = 1;
constexpr int Minor = 2;
} // namespace THar_Tonality

#endif // THEORY_GENERATORS_HARMONY_HARTONALITY_H

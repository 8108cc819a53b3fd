#!/usr/bin/env python3
"""Reports a file-local name that two library sources both define.

The library compiles file by file, so two sources may each keep a helper of
the same name in an anonymous namespace, or declare one static, without any
error; the day the two land in one translation unit (a unity batch, a merge
of the files) they collide. A file-local name is one declared at namespace
scope inside an anonymous namespace, one declared static there, or a const
variable there, which has internal linkage by itself: functions, variables,
classes, enums and the enumerators of an unscoped enum, aliases and
typedefs. Members of a class and names inside a function body are not.

Two files clash on a name in the same named namespace (the same name twice
in one file is fine), except where one translation unit would take both:
two functions that no call could choose between, because they take
different numbers of arguments, or two aliases of the same type. Functions
that take as many arguments do clash: a call might pick the other file's.

The sources are read with a light tokenizer that drops comments, literals
and preprocessor lines, then walks the braces; it is no compiler, and a
file whose braces do not balance is reported rather than guessed at.

Usage: check-local-names.py [--root DIR]    check the tree (default: the project)
       check-local-names.py --self-test     show that a planted clash fails
"""

import argparse
import collections
import contextlib
import io
import pathlib
import re
import sys
import tempfile

# The library's folders; cmake/KorvelLibrary.cmake lists them.
AREAS_LIST = re.compile(r"set\(KORVEL_AREAS\s+([^)]*)\)")

# What the walk must not see. A quote after a word character is no literal's
# start: it ends a prefix or separates digits, as in 1'000. The look-ahead
# lets most characters fail at once.
HIDDEN = re.compile(r"""
    (?=[/"'#uULR \t])
    (?:
        (?P<comment>
            /\*.*?\*/
          | //[^\n]*
          | ^[ \t]*\#(?:\\\n|[^\n])*                # a preprocessor line
        )
      | (?<!\w)(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\(.*?\)(?P=delim)"
      | (?<!\w)(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"
      | (?<!\w)(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*'
    )
""", re.VERBOSE | re.DOTALL | re.MULTILINE)
TOKEN = re.compile(r"[A-Za-z_]\w*|\.?\d(?:[eEpP][+-]|'\w|[\w.])*|::|->|\.\.\.|&&|[=!<>]=|\S")

LITERAL = "<literal>"
CLASS_KEYS = {"class", "struct", "union", "enum"}
# Words whose parenthesis is not a parameter list.
NOT_A_NAME = {"alignas", "decltype", "noexcept", "sizeof", "alignof",
              "__attribute__", "__declspec", "throw"}
MACRO = re.compile(r"^[A-Z][A-Z0-9]*_[A-Z0-9_]*$")
TYPE_WORDS = {"void", "bool", "char", "char16_t", "char32_t", "wchar_t", "short",
              "int", "long", "signed", "unsigned", "float", "double", "auto",
              "const", "volatile"}


def hide(match):
    """Blanks a comment or directive and marks a literal, keeping the lines."""
    mark = " " if match.lastgroup == "comment" else " @ "
    return mark + "\n" * match.group().count("\n")


def tokenize(text):
    """Returns [(token, line)] without comments, literal text or directives."""
    lines = HIDDEN.sub(hide, text).split("\n")
    return [(LITERAL if tok == "@" or tok[0].isdigit() or tok[:1] == "." and len(tok) > 1
             else tok, number)
            for number, line in enumerate(lines, 1) for tok in TOKEN.findall(line)]


class Unbalanced(Exception):
    pass


def is_name(tok):
    return re.match(r"[A-Za-z_]\w*$", tok) is not None


def callable_word(word):
    """Whether a '(' after this word may open a parameter list."""
    return (is_name(word) and word not in NOT_A_NAME) or word.startswith("operator") \
        or word == "<>"


class Reader:
    """Walks one file's tokens and collects its file-local names.

    A declaration at namespace scope is read into words: one per token, with
    each (), [], {} and template <> group folded into a single word that keeps
    the index range of its tokens.
    """

    def __init__(self, tokens):
        self.tokens = tokens
        self.path = ""     # the named namespaces around the current scope
        self.names = []    # (qualified name, kind, line)

    def text(self, i):
        return self.tokens[i][0] if i < len(self.tokens) else None

    def skip_group(self, i):
        """From an opening bracket at i, the index after its partner."""
        pairs = {"{": "}", "(": ")", "[": "]"}
        stack = []
        while i < len(self.tokens):
            tok = self.tokens[i][0]
            if tok in pairs:
                stack.append(pairs[tok])
            elif tok in ("}", ")", "]"):
                if not stack or stack.pop() != tok:
                    raise Unbalanced(self.tokens[i][1])
                if not stack:
                    return i + 1
            i += 1
        raise Unbalanced(self.tokens[-1][1] if self.tokens else 1)

    def skip_angles(self, i):
        """From '<' at i, the index after its '>'; brackets inside are skipped."""
        depth = 0
        while i < len(self.tokens):
            tok = self.tokens[i][0]
            if tok in ("(", "[", "{"):
                i = self.skip_group(i)
                continue
            if tok == "<":
                depth += 1
            elif tok == ">":
                depth -= 1
                if depth == 0:
                    return i + 1
            elif tok in (";", "}", ")"):
                break
            i += 1
        return i

    def inner(self, word):
        """The tokens inside a folded group."""
        return [t for t, _ in self.tokens[word[2] + 1:word[3] - 1]]

    def add(self, name, kind, line):
        self.names.append((self.path + name, kind, line))

    def scope(self, i, local, top):
        """Reads declarations from i to the '}' that closes a namespace."""
        while i < len(self.tokens):
            tok = self.text(i)
            if tok == "}":
                if top:
                    raise Unbalanced(self.tokens[i][1])
                return i + 1
            if tok == ";":
                i += 1
            elif tok == "namespace" or (tok == "inline" and self.text(i + 1) == "namespace"):
                i = self.namespace(i, local)
            elif tok == "extern" and self.text(i + 1) == LITERAL and self.text(i + 2) == "{":
                i = self.scope(i + 3, local, False)
            else:
                i = self.declaration(i, local)
        if not top:
            raise Unbalanced(self.tokens[-1][1] if self.tokens else 1)
        return i

    def namespace(self, i, local):
        inline = self.text(i) == "inline"
        j = i + 1 + inline
        parts = []
        while self.text(j) not in ("{", "=", ";", None):
            if is_name(self.text(j)):
                parts.append(self.text(j))
            j += 1
        if self.text(j) != "{":
            return self.to_semicolon(j)  # an alias
        outer = self.path
        if parts and not inline:
            # An inline namespace's names are the enclosing one's too.
            self.path += "".join(part + "::" for part in parts)
        end = self.scope(j + 1, local or not parts, False)
        self.path = outer
        return end

    def to_semicolon(self, i):
        while self.text(i) not in (";", None):
            i = self.skip_group(i) if self.text(i) in ("(", "[", "{") else i + 1
        return i + 1

    def declaration(self, i, local):
        """Reads one declaration at namespace scope; returns the index after it."""
        start_line = self.tokens[i][1]
        first = self.text(i)
        if first == "static_assert":
            return self.to_semicolon(i)
        if first == "using":
            end = self.to_semicolon(i)
            if self.text(i + 2) == "=" and local:
                target = " ".join(t for t, _ in self.tokens[i + 3:end - 1])
                self.add(self.text(i + 1), ("alias", target), self.tokens[i + 1][1])
            return end
        if first and MACRO.match(first) and self.text(i + 1) == "(":
            return self.skip_group(i + 1)  # a macro call, which needs no ';'
        while self.text(i) == "template" and self.text(i + 1) == "<":
            i = self.skip_angles(i + 1)

        words = []         # (word, line, first token, end token)
        paren = None       # index in words of the parameter list
        equals = None      # index in words of the first '='
        key = None         # index in words of a class key
        after_body = None  # index in words after a class body
        while True:
            tok = self.text(i)
            if tok is None:
                raise Unbalanced(start_line)
            if tok == ";":
                i += 1
                break
            if tok == "}":
                break
            line = self.tokens[i][1]
            if tok == "{":
                end = self.skip_group(i)
                if paren is not None and equals is None and after_body is None \
                        and not self.member_initializer(words, paren):
                    self.function(words, paren, local)
                    return end
                words.append(("{}", line, i, end))
                if key is not None and paren is None and equals is None and after_body is None:
                    self.class_body(words, key, local)
                    after_body = len(words)
                i = end
                continue
            if tok in ("(", "["):
                end = self.skip_group(i)
                if tok == "(" and paren is None and equals is None and words \
                        and callable_word(words[-1][0]):
                    paren = len(words)
                words.append((tok, line, i, end))
                i = end
                continue
            if tok == "operator":
                # Fold the operator's symbol into its name: 'operator+=', 'operator()'.
                end = i + 1
                if self.text(end) in ("(", "["):
                    end += 2
                while self.text(end) not in ("(", ";", "{", None):
                    end += 1
                words.append(("operator" + "".join(t for t, _ in self.tokens[i + 1:end]),
                              line, i, end))
                i = end
                continue
            if tok == "<" and paren is None and equals is None and words and is_name(words[-1][0]):
                end = self.skip_angles(i)
                words.append(("<>", line, i, end))
                i = end
                continue
            if tok == "=" and equals is None:
                equals = len(words)
            if tok in CLASS_KEYS and key is None and paren is None and equals is None:
                key = len(words)
            words.append((tok, line, i, i + 1))
            i += 1

        if not words:
            return i
        head = [w[0] for w in words]
        if "typedef" in head:
            if local:
                self.typedef(words)
        elif "extern" in head or "friend" in head:
            pass
        elif after_body is not None:
            self.variables(words, after_body, local or "static" in head[:key])
        elif key is not None:
            pass  # a forward declaration defines nothing
        elif paren is not None and (equals is None or equals > paren):
            if self.inner(words[paren])[:1] in (["*"], ["&"]):
                # the name of a function pointer: 'void (*handler)(int)'
                self.variables(words, 0, local or "static" in head, pointer=True)
            elif self.direct_init(words[paren]):
                self.variables(words, 0, self.internal(head, local))
            else:
                self.function(words, paren, local)
        else:
            self.variables(words, 0, self.internal(head, local))
        return i

    @staticmethod
    def member_initializer(words, paren):
        """Whether a '{' after a constructor's ':' starts a member's initializer."""
        seen_colon = any(w[0] == ":" for w in words[paren + 1:])
        return seen_colon and words[-1][0] not in ("(", "{}")

    @staticmethod
    def internal(head, local):
        """Whether a variable declared with these words has internal linkage."""
        if local or "static" in head:
            return True
        if "inline" in head:
            return False
        if "constexpr" in head:
            return True
        stars = [n for n, w in enumerate(head) if w in ("*", "&", "&&")]
        if stars:
            return stars[-1] + 1 < len(head) and head[stars[-1] + 1] == "const"
        return "const" in head

    def direct_init(self, word):
        """Whether a parenthesis holds an initializer rather than parameters."""
        depth = 0
        for tok in self.inner(word):
            if tok in ("(", "[", "{", "<"):
                depth += 1
            elif tok in (")", "]", "}", ">"):
                depth -= 1
            elif tok == "=" and depth == 0:
                return False  # a default argument follows a parameter
            elif tok == LITERAL:
                return True
        return False

    def function(self, words, paren, local):
        head = [w[0] for w in words[:paren]]
        if not (local or "static" in head):
            return
        n = len(head) - 1
        if head[n] == "<>" or (n > 0 and head[n - 1] == "::"):
            # an explicit specialization, or a member or a namespace's
            # function defined outside it
            return
        self.add(head[n], ("function",) + self.arity(words[paren]), words[paren][1])

    def arity(self, word):
        """The fewest and the most arguments a call may pass."""
        params = [[]]
        depth = 0
        for tok in self.inner(word):
            if tok == "," and depth == 0:
                params.append([])
                continue
            if tok in ("(", "[", "{", "<"):
                depth += 1
            elif tok in (")", "]", "}", ">"):
                depth -= 1
            params[-1].append(tok)
        params = [p for p in params if p and p != ["void"]]
        most = float("inf") if any("..." in p for p in params) else len(params)
        fewest = sum(1 for p in params if "=" not in p and "..." not in p)
        return fewest, most

    def class_body(self, words, key, local):
        """Adds the class or enum whose body is the last word, and an enum's enumerators."""
        if not local:
            return
        head = [w[0] for w in words[key:-1]]
        scoped = head[0] == "enum" and head[1:2] in (["class"], ["struct"])
        for n, tok in enumerate(head):
            if tok in (":", "final", "<>"):
                head = head[:n]
                break
        n = len(head) - 1
        if is_name(head[n]) and head[n] not in CLASS_KEYS and head[n - 1] != "::" \
                and words[key + n + 1][0] != "<>":
            self.add(head[n], None, words[key + n][1])
        if head[0] == "enum" and not scoped:
            expect = True
            for tok, line in self.tokens[words[-1][2] + 1:words[-1][3] - 1]:
                if expect and is_name(tok):
                    self.add(tok, None, line)
                expect = tok == ","

    def typedef(self, words):
        """Adds a typedef's name; its kind keeps the type for comparison."""
        name = None
        for word in words:
            if word[0] == "(" and self.inner(word)[:1] == ["*"]:
                inner = self.tokens[word[2] + 1:word[3] - 1]
                name = next(((t, line, word[2] + 1 + n) for n, (t, line) in enumerate(inner)
                             if is_name(t)), None)
                break
        if name is None:
            candidates = [w for w in words if is_name(w[0]) and w[0] not in TYPE_WORDS
                          and w[0] != "typedef"]
            if not candidates:
                return
            name = (candidates[-1][0], candidates[-1][1], candidates[-1][2])
        target = " ".join(t for n, (t, _) in enumerate(self.tokens[words[0][2]:words[-1][3]],
                                                       words[0][2])
                          if n != name[2] and t != "typedef")
        self.add(name[0], ("alias", target), name[1])

    def variables(self, words, start, internal, pointer=False):
        """Adds each declarator of a variable declaration from words[start:]."""
        if not internal:
            return
        if pointer:
            inner = next(w for w in words if w[0] == "(")
            idents = [(t, line) for t, line in self.tokens[inner[2] + 1:inner[3] - 1] if is_name(t)]
            if idents:
                self.add(idents[-1][0], None, idents[-1][1])
            return
        head = [w[0] for w in words]
        # The first declarator's name is the last word before its initializer.
        end = next((n for n in range(start, len(head)) if head[n] in ("=", "[", "{}", "(", ",")),
                   len(head))
        if end > start and is_name(head[end - 1]) and head[end - 1] not in TYPE_WORDS \
                and head[end - 1] not in ("static", "constexpr", "inline", "thread_local") \
                and not (end - 1 > 0 and head[end - 2] == "::"):
            self.add(head[end - 1], None, words[end - 1][1])
        # Further declarators follow a ',' and stand before '=', ',', '[', '{', '(' or the end.
        for n in range(end, len(head)):
            if head[n] != ",":
                continue
            m = n + 1
            while m < len(head) and head[m] in ("*", "&", "const"):
                m += 1
            if m < len(head) and is_name(head[m]) \
                    and (m + 1 == len(head) or head[m + 1] in ("=", ",", "[", "{}", "(")):
                self.add(head[m], None, words[m][1])


def local_names(path):
    """Returns ([(qualified name, kind, line)], (line, error) or None) for one file."""
    text = path.read_text(encoding="utf-8", errors="replace")
    reader = Reader(tokenize(text))
    try:
        reader.scope(0, False, True)
    except Unbalanced as error:
        return [], (error.args[0], "unbalanced braces here or before; the file was not checked")
    return reader.names, None


def library_areas(root):
    listing = root / "cmake" / "KorvelLibrary.cmake"
    match = AREAS_LIST.search(listing.read_text(encoding="utf-8")) if listing.exists() else None
    if not match:
        sys.exit(f"{listing}: no KORVEL_AREAS list")
    return match.group(1).split()


def clash(a, b):
    """Whether two file-local declarations of one name collide in one unit."""
    if a is None or b is None or a[0] != b[0]:
        return True
    if a[0] == "function":
        return a[1] <= b[2] and b[1] <= a[2]  # the argument counts overlap
    return a[1] != b[1]  # an alias may be declared again for the same type


def check(root):
    root = pathlib.Path(root)
    errors = []
    places = collections.defaultdict(list)  # name -> [(file, line, kind)]
    for area in library_areas(root):
        for path in sorted((root / area).rglob("*.cpp")):
            relative = path.relative_to(root).as_posix()
            names, error = local_names(path)
            if error:
                errors.append(f"{relative}:{error[0]}: {error[1]}")
            seen = set()
            for name, kind, line in names:
                if (name, kind) not in seen:
                    seen.add((name, kind))
                    places[name].append((relative, line, kind))
    for name, found in sorted(places.items()):
        for file, line, kind in found:
            others = [f"{o_file}:{o_line}" for o_file, o_line, o_kind in found
                      if o_file != file and clash(kind, o_kind)]
            if others:
                errors.append(f"{file}:{line}: '{name}' is also file-local in "
                              + ", ".join(dict.fromkeys(others)))
    for error in sorted(set(errors)):
        print(error)
    return not errors


def self_test():
    """Checks a small clean tree, then one planted clash after another."""
    cmake = "set(KORVEL_AREAS\n  core)\n"
    # Each file repeats the other's names where they may repeat: members,
    # locals, an overload another call count picks, another namespace, an
    # alias of the same type.
    clean = {
        "core/base/alpha.cpp": r"""
#include "alpha.h"
namespace {
const char *kText = R"(no brace: } "no string)";
struct Holder { Holder(); static int count(); static int total; int m_total, m_tally; };
Holder::Holder() : m_total{0}, m_tally(0) {}
using Row = TKey::Row;
void helper(int value);
void helper(int value) { static int calls = 0; struct Local { int x; }; ++calls; }
int shared(const QString &text, int base = 10) { return base; }
enum class Mode { First, Second };
} // namespace
namespace dsp { namespace { constexpr int kSteps = 1'000; constexpr char kMark = '}'; } }
static int scale(int) { return 0; }
void Alpha::run() { static bool once = true; }
""",
        "core/base/beta.cpp": r"""
#include "beta.h"
Q_LOGGING_CATEGORY(lcBeta, "beta")
namespace {
struct Other { static int count(); static int total; };
typedef TKey::Row Row;
int shared(int a, int b, int c) { return a; }
enum Colour { Red, Green };
constexpr int kSteps = 12;
}
namespace beta {
void helper() {}
}
Beta::Beta() : m_calls{0}, m_once(true) { static int calls = 0; }
void Beta::run() { struct Local { int y; }; static bool once = true; }
int Other::total = 0;
static int m_tally(int);
""",
    }
    planted = [
        ("the same anonymous-namespace function in two files", "'helper'", {
            "core/base/beta.cpp": "namespace {\nvoid helper(int other) {}\n}\n"}),
        ("the same static variable in two files", "'calls'", {
            "core/base/alpha.cpp": "static int calls = 3;\n",
            "core/base/beta.cpp": "static int calls;\n"}),
        ("an overload that a call with one argument could pick", "'shared'", {
            "core/base/beta.cpp": "static int shared(const QString &text, int base);\n"}),
        ("an alias of another type in an anonymous namespace in a named one", "'dsp::Row'", {
            "core/base/alpha.cpp": "namespace dsp { namespace { using Row = int; } }\n",
            "core/base/beta.cpp": "namespace dsp {\nnamespace {\ntypedef long Row;\n}\n}\n"}),
        ("a class named as another file's enumerator", "'Red'", {
            "core/base/alpha.cpp": "namespace { class Red {}; }\n"}),
    ]
    with tempfile.TemporaryDirectory() as work:
        root = pathlib.Path(work)
        (root / "cmake").mkdir()
        (root / "cmake" / "KorvelLibrary.cmake").write_text(cmake, encoding="utf-8")
        for name, text in clean.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        if not check(root):
            print("self-test: a tree without a clash was refused")
            return False
        for what, expected, additions in planted:
            for name, text in additions.items():
                (root / name).write_text(clean[name] + text, encoding="utf-8")
            print(f"self-test: expecting {expected} for {what}:")
            output = io.StringIO()
            with contextlib.redirect_stdout(output):
                ok = check(root)
            print(output.getvalue(), end="")
            lines = output.getvalue().splitlines()
            if ok or not lines or not all(expected in line for line in lines):
                print(f"self-test: {what} was not reported")
                return False
            for name in additions:
                (root / name).write_text(clean[name], encoding="utf-8")
    print("self-test: passed")
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("--self-test", action="store_true")
    options = parser.parse_args()
    ok = self_test() if options.self_test else check(options.root)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

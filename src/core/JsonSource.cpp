/*
 * Finds places in JSON text by scanning its characters. LineOfValue drives a Walk whose one
 * position only moves forward: each EnterChild starts where the last one stopped, steps over the
 * earlier siblings and ends on the wanted child, ready for the next level. The line is then
 * counted from the newlines before that position. BlankTrailingCommas is a separate pass that
 * edits the text in place.
 */
#include "core/JsonSource.h"

namespace {

bool IsSpace(char character) {
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

bool IsClosing(char character) {
    return character == ']' || character == '}';
}

// Steps through a document without building it.
class Walk {
public:
    explicit Walk(const QByteArray& text) : _text(text) {}

    int Line() const { return int(_text.left(_at).count('\n')) + 1; }

    // From a container to the start of its child `index`; false when there is no such child.
    bool EnterChild(size_t index) {
        SkipSpace();
        if (!At('{') && !At('[')) return false;
        const bool object = At('{');
        ++_at;
        for (size_t child = 0;; ++child) {
            SkipSpace();
            if (_at >= _text.size() || IsClosing(_text[_at])) return false;
            if (object) SkipName();
            SkipSpace();
            // The position is now on the first character of the child's value. In `{"a": 1, "b":
            // [5]}` index 1 stops at the `[`, so a further EnterChild(0) reaches the 5.
            if (child == index) return true;
            SkipValue();
            SkipSpace();
            if (At(',')) ++_at;
        }
    }

private:
    bool At(char character) const { return _at < _text.size() && _text[_at] == character; }

    void SkipSpace() {
        while (_at < _text.size() && IsSpace(_text[_at])) ++_at;
    }

    void SkipName() {
        if (At('"')) SkipText();
        SkipSpace();
        if (At(':')) ++_at;
    }

    void SkipText() {
        for (++_at; _at < _text.size(); ++_at) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // text.
            if (_text[_at] == '\\') {
                ++_at;
            } else if (_text[_at] == '"') {
                ++_at;
                return;
            }
        }
    }

    void SkipValue() {
        if (At('"')) return SkipText();
        if (At('{') || At('[')) return SkipContainer();
        while (_at < _text.size() && !IsSpace(_text[_at]) && !IsClosing(_text[_at]) && _text[_at] != ',') ++_at;
    }

    void SkipContainer() {
        for (int depth = 0; _at < _text.size();) {
            const char character = _text[_at];
            // Texts are skipped whole, so that a bracket inside one does not change the depth.
            if (character == '"') {
                SkipText();
                continue;
            }
            ++_at;
            if (character == '{' || character == '[') ++depth;
            if (IsClosing(character) && --depth == 0) return;
        }
    }

    // Held by reference, so the text must outlive the walk.
    const QByteArray& _text;
    qsizetype _at = 0;
};

}  // namespace

int LineOfValue(const QByteArray& utf8, std::span<const size_t> path) {
    Walk walk(utf8);
    for (const size_t index : path) {
        if (!walk.EnterChild(index)) break;
    }
    return walk.Line();
}

std::vector<int> BlankTrailingCommas(QByteArray& utf8) {
    std::vector<int> lines;
    int line = 1;
    bool inText = false;
    for (qsizetype at = 0; at < utf8.size(); ++at) {
        const char character = utf8[at];
        if (character == '\n') ++line;
        if (inText) {
            if (character == '\\') ++at;
            // After an escape `character` is still the backslash, so the text goes on.
            inText = character != '"';
        } else if (character == '"') {
            inText = true;
        } else if (character == ',') {
            qsizetype next = at + 1;
            while (next < utf8.size() && IsSpace(utf8[next])) ++next;
            if (next < utf8.size() && IsClosing(utf8[next])) {
                utf8[at] = ' ';
                lines.push_back(line);
            }
        }
    }
    return lines;
}

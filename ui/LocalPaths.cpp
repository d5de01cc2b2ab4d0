/*
 * Converts file names between bytes and QString without losing bytes that are not UTF-8. Off
 * Windows, PathFromLocal walks the bytes, decodes each valid sequence and turns any other byte
 * into a lone low surrogate; LocalPath turns those back into bytes and encodes the text between
 * them as UTF-8. Utf8Length decides what is valid for both PathFromLocal and IsUtf8Path, so the
 * two agree on which bytes need escaping. On Windows both directions are plain UTF-8 conversions.
 */
#include "ui/LocalPaths.h"

#include <QFile>

namespace tq::ui {

#ifdef _WIN32

// The file layer takes UTF-8 and calls the system's wide-character functions.
QString PathFromLocal(const QByteArray& bytes) {
    return QString::fromUtf8(bytes);
}

std::string LocalPath(const QString& path) {
    return path.toStdString();
}

bool IsUtf8Path(const QString&) {
    return true;
}

#else

namespace {

constexpr char16_t kEscapeBase = 0xDC00; // + the byte, for bytes 0x80..0xFF

// The length of the valid UTF-8 sequence at bytes[at], or 0 when there is none.
int Utf8Length(const QByteArray& bytes, qsizetype at) {
    // Unsigned, because a plain char may be negative from 0x80 up and would fail the range tests
    // below.
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is invalid: a final 0xE9 announces three bytes but
    // has only itself, so it is escaped as U+DCE9.
    if (at + length > bytes.size()) {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    // No overlong forms, no surrogates, nothing past U+10FFFF: what a strict
    // decoder refuses is escaped, so it comes back byte for byte.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by length. E0 80 80 gives code 0, below 0x800 for three bytes, and is
    // refused; ED A0 80 gives 0xD800, a surrogate, and is refused too.
    if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        return 0;
    }
    return length;
}

} // namespace

QString PathFromLocal(const QByteArray& bytes) {
    QString path;
    path.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const int length = Utf8Length(bytes, at);
        if (length == 0) {
            path.append(
                QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at]))));
            // Moves on by one byte only, so a valid sequence right after the bad byte is still
            // decoded.
            ++at;
            continue;
        }
        path.append(QString::fromUtf8(bytes.constData() + at, length));
        at += length;
    }
    return path;
}

std::string LocalPath(const QString& path) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(path.size()));
    // Start of the text not yet written out. Whole runs are encoded together, since converting
    // unit by unit would break surrogate pairs.
    qsizetype plainFrom = 0;
    const auto flush = [&](qsizetype to) {
        if (to > plainFrom) {
            bytes += path.mid(plainFrom, to - plainFrom).toUtf8().toStdString();
        }
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        // A low surrogate after a high one is half of an ordinary character, not an escape:
        // U+1F480 is D83D DC80 and must not become the byte 0x80.
        const bool pairedLow = i > 0 && QChar::isHighSurrogate(path[i - 1].unicode());
        if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF && !pairedLow) {
            flush(i);
            bytes += static_cast<char>(unit - kEscapeBase);
            plainFrom = i + 1;
        }
    }
    // Writes the text after the last escape, or the whole name when there was none.
    flush(path.size());
    return bytes;
}

bool IsUtf8Path(const QString& path) {
    const std::string bytes = LocalPath(path);
    const QByteArray raw = QByteArray::fromStdString(bytes);
    for (qsizetype at = 0; at < raw.size();) {
        const int length = Utf8Length(raw, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

#endif

QString PathFromLocal(const std::string& bytes) {
    return PathFromLocal(QByteArray::fromStdString(bytes));
}

} // namespace tq::ui

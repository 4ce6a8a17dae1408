#include "store/import_table.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

namespace quintalis {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
// Enough bytes to tell UTF-16 text from UTF-8 and from a binary file.
constexpr size_t kDecidingBytes = 512;

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

}  // namespace

void TextDecoder::Decide(std::string_view start) {
  const auto nulAt = [&](size_t parity) {
    size_t count = 0;
    for (size_t i = parity; i < start.size(); i += 2) count += start[i] == '\0';
    return count;
  };
  if (StartsWith(start, "\xFF\xFE")) {
    encoding_ = TextEncoding::Utf16LittleEndian;
  } else if (StartsWith(start, "\xFE\xFF")) {
    encoding_ = TextEncoding::Utf16BigEndian;
  } else if (start.find('\0') == std::string_view::npos) {
    encoding_ = TextEncoding::Utf8;
  } else if (start.size() >= 2 && nulAt(1) * 2 >= start.size() / 2 && nulAt(0) == 0) {
    encoding_ = TextEncoding::Utf16LittleEndian;  // ASCII text without a byte-order mark
  } else if (start.size() >= 2 && nulAt(0) * 2 >= start.size() / 2 && nulAt(1) == 0) {
    encoding_ = TextEncoding::Utf16BigEndian;
  } else {
    encoding_ = TextEncoding::Binary;  // a workbook, a picture, an archive
  }
}

void TextDecoder::Feed(std::string_view bytes, std::string& out) {
  if (encoding_ == TextEncoding::Unknown) {
    waiting_.append(bytes);
    if (waiting_.size() < kDecidingBytes) return;
    Decide(waiting_);
    std::string start;
    start.swap(waiting_);
    Feed(start, out);
    return;
  }
  switch (encoding_) {
    case TextEncoding::Utf8:
      if (!started_) {
        started_ = true;
        if (StartsWith(bytes, kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
      }
      out.append(bytes);
      return;
    case TextEncoding::Binary:
      return;
    default:
      FeedUtf16(bytes, out);
  }
}

void TextDecoder::FeedUtf16(std::string_view bytes, std::string& out) {
  const bool little = encoding_ == TextEncoding::Utf16LittleEndian;
  auto unit = [little](unsigned char first, unsigned char second) {
    return static_cast<char16_t>(little ? first | (second << 8) : (first << 8) | second);
  };
  size_t at = 0;
  if (!odd_.empty() && !bytes.empty()) {
    odd_ += bytes[0];
    at = 1;
  }
  auto take = [&](char16_t u) {
    if (!started_) {
      started_ = true;
      if (u == 0xFEFF) return;
    }
    if (highSurrogate_ != 0) {
      const char16_t high = highSurrogate_;
      highSurrogate_ = 0;
      if (u >= 0xDC00 && u <= 0xDFFF) {
        AppendUtf8(0x10000 + ((high - 0xD800) << 10) + (u - 0xDC00), out);
        return;
      }
      out += kReplacement;
    }
    if (u >= 0xD800 && u <= 0xDBFF) {
      highSurrogate_ = u;
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      out += kReplacement;
    } else {
      AppendUtf8(u, out);
    }
  };
  if (odd_.size() == 2) {
    take(unit(static_cast<unsigned char>(odd_[0]), static_cast<unsigned char>(odd_[1])));
    odd_.clear();
  }
  for (; at + 1 < bytes.size(); at += 2)
    take(unit(static_cast<unsigned char>(bytes[at]), static_cast<unsigned char>(bytes[at + 1])));
  if (at < bytes.size()) odd_.assign(1, bytes[at]);
}

void TextDecoder::Finish(std::string& out) {
  if (encoding_ == TextEncoding::Unknown) {
    Decide(waiting_);
    std::string start;
    start.swap(waiting_);
    Feed(start, out);
  }
  if (!odd_.empty() || highSurrogate_ != 0) out += kReplacement;
  odd_.clear();
  highSurrogate_ = 0;
}

std::string_view NotATextTableText() {
  return "is not a text table (it holds bytes no text holds, as a spreadsheet workbook does): "
         "save the table from the spreadsheet as CSV or as tab-separated text and import that "
         "file";
}

bool OpensQuote(std::string_view text) {
  return std::count(text.begin(), text.end(), '"') % 2 == 1;
}

namespace {

// Blanks around fields, tested a character at a time (a search of a set costs a call each).
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

size_t SkipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

inline std::string_view TrimBlanks(std::string_view field) {
  while (!field.empty() && IsBlank(field.back())) field.remove_suffix(1);
  while (!field.empty() && IsBlank(field.front())) field.remove_prefix(1);
  return field;
}

}  // namespace

void SplitRecord(std::string_view record, char separator, std::vector<std::string_view>& fields,
                 std::string& scratch) {
  fields.clear();
  scratch.clear();
  // Without quotes the fields run from separator to separator: one pass, a character at a
  // time, which for fields of a few characters beats a search call for each.
  if (separator != ' ') {
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i < record.size(); ++i) {
      const char c = record[i];
      if (c == '"') {
        quoted = true;
        break;
      }
      if (c == separator) {
        fields.push_back(TrimBlanks(record.substr(start, i - start)));
        start = i + 1;
      }
    }
    if (!quoted) {
      fields.push_back(TrimBlanks(record.substr(start)));
      return;
    }
    fields.clear();
  }
  scratch.reserve(record.size());
  const bool blanks = separator == ' ';
  size_t at = 0;
  if (blanks) at = SkipBlanks(record, 0);
  auto isSeparator = [&](char c) { return blanks ? (c == ' ' || c == '\t') : c == separator; };
  for (;;) {
    // Blanks before a quote or a field are not part of it.
    while (!blanks && at < record.size() &&
           (record[at] == ' ' || (record[at] == '\t' && separator != '\t')))
      ++at;
    std::string_view field;
    size_t end = at;
    if (at < record.size() && record[at] == '"') {
      // A quoted field runs to the quote that is not doubled; what follows it up to the
      // separator is taken as it stands.
      const size_t start = scratch.size();
      bool doubled = false;
      size_t i = at + 1;
      for (; i < record.size(); ++i) {
        if (record[i] != '"') continue;
        if (i + 1 < record.size() && record[i + 1] == '"') {
          doubled = true;
          ++i;
          continue;
        }
        break;
      }
      const std::string_view inside = record.substr(at + 1, std::min(i, record.size()) - at - 1);
      if (doubled) {
        for (size_t k = 0; k < inside.size(); ++k) {
          scratch += inside[k];
          if (inside[k] == '"' && k + 1 < inside.size() && inside[k + 1] == '"') ++k;
        }
        field = std::string_view(scratch).substr(start);
      } else {
        field = inside;
      }
      end = std::min(i + 1, record.size());
      while (end < record.size() && !isSeparator(record[end])) ++end;
    } else {
      while (end < record.size() && !isSeparator(record[end])) ++end;
      field = record.substr(at, end - at);
    }
    fields.push_back(TrimBlanks(field));
    if (end >= record.size()) return;
    at = end + 1;
    if (blanks) {
      at = SkipBlanks(record, at);
      if (at == record.size()) return;
    }
  }
}

char FindSeparator(const std::vector<std::string>& sampleLines) {
  // The separator that cuts the most lines into two fields or more, and the most into one
  // same number of fields; on a tie the earlier one, since a tab or semicolon file may hold
  // commas in its fields.
  constexpr std::array<char, 4> kCandidates = {'\t', ';', ',', '|'};
  char best = ' ';
  size_t bestScore = 0;
  std::vector<std::string_view> fields;
  std::string scratch;
  for (const char candidate : kCandidates) {
    std::map<size_t, size_t> linesOfWidth;
    size_t split = 0;
    for (const std::string& line : sampleLines) {
      if (line.find(candidate) == std::string::npos) continue;
      SplitRecord(line, candidate, fields, scratch);
      if (fields.size() < 2) continue;
      ++split;
      ++linesOfWidth[fields.size()];
    }
    size_t most = 0;
    for (const auto& [width, lines] : linesOfWidth) most = std::max(most, lines);
    // At least half the lines, or it is a character inside the fields of a blank-separated file.
    if (split + most > bestScore && split * 2 >= sampleLines.size()) {
      best = candidate;
      bestScore = split + most;
    }
  }
  return best;
}

}  // namespace quintalis

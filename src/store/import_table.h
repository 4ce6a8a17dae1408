// A results file as a table of text fields: its bytes decoded (UTF-8 with or without a
// byte-order mark, UTF-16 of either byte order), cut into records at line ends outside
// quotes, and each record into fields by the file's separator with RFC 4180 quoting.
// It knows nothing of dates or draws.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quintalis {

// What the first bytes of a file say it is.
enum class TextEncoding { Unknown, Utf8, Utf16LittleEndian, Utf16BigEndian, Binary };

// Turns the file's bytes, piece by piece, into UTF-8 text; a byte-order mark is dropped.
class TextDecoder {
 public:
  // Appends the text of `bytes` to `out`. The encoding is decided by the first bytes fed.
  void Feed(std::string_view bytes, std::string& out);
  // What is left at the end (an odd byte of UTF-16) goes out as U+FFFD.
  void Finish(std::string& out);
  TextEncoding Encoding() const { return encoding_; }

 private:
  void Decide(std::string_view start);
  void FeedUtf16(std::string_view bytes, std::string& out);

  TextEncoding encoding_ = TextEncoding::Unknown;
  std::string waiting_;  // the first bytes, until there are enough to decide
  std::string odd_;      // a byte of UTF-16 whose partner has not come yet
  char16_t highSurrogate_ = 0;
  bool started_ = false;  // a byte-order mark is dropped only at the very start
};

// The message for a file that is not text at all, such as a spreadsheet workbook.
std::string_view NotATextTableText();

// The separator of a file: ',', ';', '\t', '|', or ' ' for runs of blanks.
char FindSeparator(const std::vector<std::string>& sampleLines);

// Splits one record into fields: quotes around a field are removed and doubled quotes
// inside it read as one; blanks around an unquoted field are trimmed. Fields point into
// `record` or, for quoted fields with doubled quotes, into `scratch` (which must not grow
// while the fields are used: it is reserved to the record's size).
void SplitRecord(std::string_view record, char separator, std::vector<std::string_view>& fields,
                 std::string& scratch);

// Whether `text` ends inside a quoted field (an odd count of quotes).
bool OpensQuote(std::string_view text);

}  // namespace quintalis

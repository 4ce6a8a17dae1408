// Which column of a results file holds what: found from the header's names, else from the
// fields' shapes over the first lines, or named by the user (`--columns date=1,numbers=3-7`,
// or the import dialog's drop-downs). It reads no file; it looks at a few lines given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintalis {

enum class ColumnRole { Ignored, Date, Numbers, Year, Month, Day, Index };

// "ignored", "date", "numbers", "year", "month", "day", "index": the words of --columns, the
// dialog's drop-downs and the preview's headings.
std::string_view RoleName(ColumnRole role);
std::optional<ColumnRole> RoleOfName(std::string_view name);
inline constexpr ColumnRole kAllRoles[] = {
    ColumnRole::Ignored, ColumnRole::Date, ColumnRole::Numbers, ColumnRole::Year,
    ColumnRole::Month,   ColumnRole::Day,  ColumnRole::Index};

// Roles of the columns, from the first; columns past the end are ignored.
using ColumnRoles = std::vector<ColumnRole>;

// Reads "date=1,numbers=3-7" (1-based columns, a range with '-'); an error names what is
// wrong with the text.
std::optional<std::string> ParseColumnRoles(std::string_view text, ColumnRoles& roles);
// The same text for roles (for messages that say how to name them).
std::string ColumnRolesText(const ColumnRoles& roles);

// Whether the first line of a file is a header: it holds a letter and no field is a date.
bool IsHeaderLine(const std::vector<std::string_view>& fields);

// The roles a header's names give; a name it does not know is nullopt.
std::vector<std::optional<ColumnRole>> RolesOfHeader(const std::vector<std::string_view>& names);

// The roles found for a file: from the header (`header` may be empty) and the fields of its
// first lines, the header's unknown names and a headerless file filled in by the fields'
// shapes. When the columns cannot be told apart, `problem` says why and how to name them.
struct FoundLayout {
  ColumnRoles roles;
  std::optional<std::string> problem;
};
FoundLayout FindLayout(const std::vector<std::string_view>& header,
                       const std::vector<std::vector<std::string_view>>& rows);

// Whole numbers in one field, separated by blanks, dashes, commas or slashes ("08 15 16",
// "8-15-16"); false when a part is no whole number. Numbers of more than nine digits read
// as -1.
bool ReadNumbersOfField(std::string_view field, std::vector<int>& numbers);

}  // namespace quintalis

# Turns the built-in history CSV (index,date,n1..n5) into a C++ source defining BuiltinDraws().
# The index column must count 0, 1, 2, ... so that a damaged file fails the build.
file(STRINGS ${INPUT} lines)
list(POP_FRONT lines header)
if(NOT header STREQUAL "index,date,n1,n2,n3,n4,n5")
  message(FATAL_ERROR "${INPUT}: unexpected header '${header}'")
endif()
set(body "")
set(expected 0)
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  string(REPLACE "," ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 7)
    message(FATAL_ERROR "${INPUT}: line for draw ${expected} has ${count} fields")
  endif()
  list(GET fields 0 index)
  if(NOT index EQUAL expected)
    message(FATAL_ERROR "${INPUT}: expected draw ${expected}, found '${index}'")
  endif()
  list(SUBLIST fields 2 5 numbers)
  list(JOIN numbers ", " joined)
  string(APPEND body "      {{{${joined}}}},\n")
  math(EXPR expected "${expected} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from builtin-history.csv; do not edit.
#include \"history/builtin_history.h\"

namespace quintalis {

const std::vector<Draw>& BuiltinDraws() {
  static const std::vector<Draw> draws = {
${body}  };
  return draws;
}

}  // namespace quintalis
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)

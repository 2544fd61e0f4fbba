// What the two files of the editor's core share and nothing else sees: the records as a
// test image, and how a finding names a record and its size.
#pragma once

#include "editor/EditorCore.h"
#include "authoring/Image.h"

#include <cstddef>
#include <string>
#include <vector>

namespace editor::detail {

tsttool::TestImage imageOf(const std::vector<Record> &records);
tsttool::TestImage imageOf(const TestContent &content);
// Record index of the file (0: the header) of the content.
const Record &recordAt(const TestContent &content, std::size_t index);
// "тексты записи занимают N байт — на M байт больше, чем помещается в запись (780)".
std::string budgetProblem(std::size_t bytes);
// "заголовок", "вопрос 3", "результат 2".
std::string recordName(const TestContent &content, std::size_t index);

}  // namespace editor::detail

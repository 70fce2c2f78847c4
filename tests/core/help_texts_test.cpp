// The help dialog's two text pages, read from the source tree: every line exactly as the
// dialog shows it, runs of spaces counted, UTF-8, one line feed after each line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string ReadHelpText(const char* name) {
  const auto path = std::filesystem::path(TARVOLA_SOURCE_DIR) / "resources" / "help" / name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The file is the lines, each ended by "\n"; the dialog drops the last line feed, so no
// empty line follows the last one.
void ExpectLines(const std::string& text, const std::vector<std::string>& lines) {
  ASSERT_FALSE(text.empty());
  ASSERT_EQ(text.back(), '\n');
  ASSERT_EQ(text.find('\r'), std::string::npos);
  std::vector<std::string> actual;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = text.find('\n', begin);
    actual.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  ASSERT_EQ(actual.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(actual[i], lines[i]) << "line " << i + 1;
  }
}

TEST(HelpTexts, WhatsNewLineByLine) {
  ExpectLines(ReadHelpText("whats_new.txt"),
              {
                  "v 1.00",
                  " оригинальная версия",
                  "",
                  "v1.01",
                  "  * добавлена мера площади",
                  "  * перевод цифр из римской системы счисления в  арабскую и обратно",
                  "  * секундомер",
                  "  * немного изменен интерфейс",
              });
}

TEST(HelpTexts, NotesLineByLineWithTheirRunsOfSpaces) {
  ExpectLines(ReadHelpText("notes.txt"),
              {
                  "При вводе чисел с плавающей точкой используется не точка, а",
                  "запятая (например надо вводить не 34.89 а 34,89).",
                  "",
                  "Примеры:",
                  "(что вводить - результат)",
                  "1\u00B023'12\\\"" + Spaces(15) + "= 0,0242018989602963",
                  "1 дюйм" + Spaces(15) + "= 2,54см.",
                  "1 гран" + Spaces(17) + "=6,48E-5=0,0000648 кг.",
                  "1,78 фута" + Spaces(10) + "=0,762857142857143 аршина",
              });
}

}  // namespace

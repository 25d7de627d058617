// A printed PDF is checked whole by its own structure before it takes its
// name: files Qt wrote, cut short or with a chunk missing, and small PDFs
// whose offsets are worked out by hand.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "reports/pdf_file.h"

namespace vk::reports {
namespace {

namespace fs = std::filesystem;
using PdfBytes = std::vector<std::uint8_t>;

PdfBytes Of(const std::string& s) { return PdfBytes(s.begin(), s.end()); }

PdfBytes Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return PdfBytes(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& file, const PdfBytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Two objects and their table. The header takes bytes 0-8, object 1
// ("1 0 obj\n<<>>\nendobj\n", 20 bytes) 9-28, object 2 29-48; the table
// starts at 49.
std::string HandMade(const std::string& entry1 = "0000000009 00000 n \n",
                     const std::string& entry2 = "0000000029 00000 n \n",
                     const std::string& startxref = "49", const std::string& second = "2") {
  return "%PDF-1.4\n"
         "1 0 obj\n<<>>\nendobj\n" +
         second + " 0 obj\n<<>>\nendobj\n" +
         "xref\n0 3\n"
         "0000000000 65535 f \n" +
         entry1 + entry2 +
         "trailer\n<< /Size 3 /Root 1 0 R >>\n"
         "startxref\n" +
         startxref + "\n%%EOF\n";
}

std::string Without(std::string s, const std::string& part) {
  return s.erase(s.find(part), part.size());
}

TEST(IsWholePdf, HandMadeTables) {
  struct Case {
    const char* what;
    std::string pdf;
    bool whole;
  };
  const Case cases[] = {
      {"whole", HandMade(), true},
      {"entries ending in CR LF", HandMade("0000000009 00000 n\r\n", "0000000029 00000 n\r\n"),
       true},
      {"an in-use entry one byte off", HandMade("0000000009 00000 n \n", "0000000030 00000 n \n"),
       false},
      {"an entry past the end", HandMade("0000000009 00000 n \n", "0000009999 00000 n \n"),
       false},
      {"the object at the offset another",
       HandMade("0000000009 00000 n \n", "0000000029 00000 n \n", "49", "3"), false},
      {"a free entry points nowhere", HandMade("0000000009 00000 n \n", "0000000000 00000 f \n"),
       true},
      {"startxref one byte short", HandMade("0000000009 00000 n \n", "0000000029 00000 n \n", "48"),
       false},
      {"startxref past the end", HandMade("0000000009 00000 n \n", "0000000029 00000 n \n", "999"),
       false},
      {"no %%EOF", HandMade().substr(0, HandMade().size() - 6), false},
      {"no trailer after the table", Without(HandMade(), "trailer\n"), false},
      {"without its header", HandMade().substr(1), false},
      {"empty", "", false},
      {"only the marks", "%PDF-1.4\nstartxref\n0\n%%EOF\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWholePdf(Of(c.pdf)), c.whole) << c.what;
}

// A PDF of three pages as Qt writes it.
PdfBytes QtPdf(const fs::path& file) {
  {
    QPdfWriter writer(QString::fromStdString(file.string()));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&writer);
    for (int page = 1; page <= 3; ++page) {
      if (page > 1) writer.newPage();
      p.drawText(200, 200, QStringLiteral("頁 %1").arg(page));
      p.drawRect(300, 300, 2000, 1000);
    }
  }
  return Read(file);
}

TEST(IsWholePdf, QtsPdfCutOrWithAChunkMissing) {
  QTemporaryDir dir;
  const PdfBytes pdf = QtPdf(fs::path(dir.path().toStdString()) / "qt.pdf");
  ASSERT_GT(pdf.size(), 4000u);
  EXPECT_TRUE(IsWholePdf(pdf));
  const std::string text(pdf.begin(), pdf.end());
  const std::size_t xref = text.rfind("\nxref\n") + 1;
  ASSERT_NE(xref, std::string::npos + 1);
  const std::size_t n = pdf.size();
  struct Case {
    const char* what;
    PdfBytes bytes;
  };
  auto cut = [&](std::size_t size) { return PdfBytes(pdf.begin(), pdf.begin() + static_cast<long>(size)); };
  auto without = [&](std::size_t at, std::size_t size) {
    PdfBytes b = pdf;
    b.erase(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + size));
    return b;
  };
  const Case cases[] = {
      {"cut at 4096 bytes (a block)", cut(4096)},
      {"cut in the middle", cut(n / 2)},
      {"cut before its table", cut(xref)},
      {"cut inside its table", cut(xref + 30)},
      {"cut inside %%EOF", cut(n - 3)},
      {"512 bytes missing from the middle", without(n / 3, 512)},
      {"one byte missing before the table", without(xref - 2, 1)},
      {"the first page's bytes twice", [&] {
         PdfBytes b = pdf;
         b.insert(b.begin() + static_cast<long>(n / 2), pdf.begin() + 100, pdf.begin() + 400);
         return b;
       }()},
  };
  for (const Case& c : cases) EXPECT_FALSE(IsWholePdf(c.bytes)) << c.what;
  // Garbage: bytes of a simple generator, with and without the PDF's marks.
  PdfBytes garbage(8192);
  std::uint32_t x = 12345;
  for (std::uint8_t& b : garbage) b = static_cast<std::uint8_t>((x = x * 1103515245u + 12345u) >> 24);
  EXPECT_FALSE(IsWholePdf(garbage));
  PdfBytes marked = Of("%PDF-1.4\n");
  marked.insert(marked.end(), garbage.begin(), garbage.end());
  const PdfBytes tail = Of("\nstartxref\n9\n%%EOF\n");
  marked.insert(marked.end(), tail.begin(), tail.end());
  EXPECT_FALSE(IsWholePdf(marked));
}

// The part file is hidden beside its PDF and becomes the PDF only when
// whole, keeping the earlier PDF's permissions; else it goes and the PDF
// stays as it was.
TEST(PdfPartFile, TakesThePdfsNameOnlyWhenWhole) {
  QTemporaryDir dir;
  const fs::path folder = dir.path().toStdString();
  const fs::path pdf = folder / "r.pdf", link = folder / "link.pdf";
  Write(pdf, Of("earlier"));
  fs::permissions(pdf, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("r.pdf", link);

  PdfPartFile part;
  ASSERT_EQ(part.Create(link), 0);
  EXPECT_EQ(part.Target(), pdf);
  EXPECT_EQ(part.Part().parent_path(), folder);
  EXPECT_TRUE(std::regex_match(part.Part().filename().string(),
                               std::regex(R"(\.r\.pdf\.[0-9a-f]{16}\.part)")))
      << part.Part();
  EXPECT_TRUE(fs::is_empty(part.Part()));
  // Not a PDF (as a short write leaves it): refused with the likeliest
  // reason, here neither the size limit nor a full disk.
  Write(part.Part(), Of(HandMade().substr(0, 60)));
  const fs::path first = part.Part();
  EXPECT_EQ(part.Finish(), EIO);
  EXPECT_FALSE(fs::exists(first));
  EXPECT_TRUE(part.Part().empty());
  EXPECT_EQ(Read(pdf), Of("earlier"));

  ASSERT_EQ(part.Create(link), 0);
  EXPECT_NE(part.Part(), first);
  Write(part.Part(), Of(HandMade()));
  EXPECT_EQ(part.Finish(), 0);
  EXPECT_EQ(Read(pdf), Of(HandMade()));
  EXPECT_TRUE(fs::is_symlink(link));
  struct stat st {};
  ASSERT_EQ(::stat(pdf.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);

  // Discarded, or dropped with its owner: nothing left.
  {
    PdfPartFile dropped;
    ASSERT_EQ(dropped.Create(pdf), 0);
  }
  ASSERT_EQ(part.Create(pdf), 0);
  part.Discard();
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
  // A folder is refused before a part file is made.
  fs::create_directory(folder / "folder.pdf");
  EXPECT_EQ(part.Create(folder / "folder.pdf"), EISDIR);
  EXPECT_TRUE(part.Part().empty());
}

}  // namespace
}  // namespace vk::reports

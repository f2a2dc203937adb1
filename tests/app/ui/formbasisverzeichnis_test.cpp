// The first-start dialog worked by keyboard and mouse: a base directory is taken as it is,
// an empty folder only once the user chose to set it up with the maker's preset.

#include "app/ui/formbasisverzeichnis.h"
#include "support/testfiles.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Holds a temporary folder for the files each test creates, and the dialog under test.
class FormBasisverzeichnisTest : public ::testing::Test
{
protected:
    // Looks up a named child of the dialog. A missing one records a non-fatal failure naming it,
    // and null is returned.
    template<typename T>
    T *Child(const char *aName) const
    {
        T *child = fDialog->findChild<T *>(QString::fromLatin1(aName));
        EXPECT_NE(child, nullptr) << aName;
        return child;
    }
    // The OK button is reached through the button box named Knoepfe, not looked up by its own
    // name.
    QPushButton *Ok() const { return Child<QDialogButtonBox>("Knoepfe")->button(QDialogButtonBox::Ok); }
    // Selects all and presses Delete, then types aText key by key, so the dialog reacts as it does
    // to real typing.
    void Type(const char *aEdit, const QString &aText) const
    {
        QLineEdit *edit = Child<QLineEdit>(aEdit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, aText);
    }
    void Open(const QString &aProposal = {})
    {
        // The first argument is an empty QString. aProposal is handed in as the suggested folder:
        // opening with an empty folder enables the set-up group without any typing.
        fDialog = std::make_unique<TFormBasisverzeichnis>(QString(), aProposal);
        fDialog->show();
        // An ASSERT inside a void helper ends only the helper; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fDialog.get()));
    }

    QTemporaryDir fDir;
    std::unique_ptr<TFormBasisverzeichnis> fDialog;
};

} // namespace

TEST_F(FormBasisverzeichnisTest, TakesABaseDirectoryAsItIs)
{
    const QString base = fDir.filePath("praxis");
    // A folder that already holds LYROrderG.ini is accepted as it is.
    WriteFileBytes(base + "/LYROrderG.ini", "[Vorgabe]\r\n");
    Open();
    EXPECT_EQ(Child<QLabel>("LabFrage")->text(), "Bitte wählen Sie das gemeinsame Verzeichnis der Auftragsdaten");
    EXPECT_FALSE(Ok()->isEnabled());
    Type("EdVerzeichnis", base);
    EXPECT_TRUE(Ok()->isEnabled());
    // The set-up group stays locked for a folder that already has content.
    EXPECT_FALSE(Child<QGroupBox>("GbEinrichten")->isEnabled());
    // Return in the folder field accepts the dialog as OK does.
    QTest::keyClick(Child<QLineEdit>("EdVerzeichnis"), Qt::Key_Return);
    EXPECT_EQ(fDialog->result(), QDialog::Accepted);
    EXPECT_EQ(fDialog->Folder(), base);
}

TEST_F(FormBasisverzeichnisTest, SetsUpAnEmptyFolderOnlyWhenChosenWithAPreset)
{
    const QString folder = fDir.filePath("neu");
    // The new folder stays empty; the image and preset files lie next to it in fDir, not inside.
    QDir().mkpath(folder);
    WriteFileBytes(fDir.filePath("bild.png"), "\x89PNG\r\n");
    WriteFileBytes(fDir.filePath("vorgabe.dat"), "[Vorgabe]\r\nSF6=LYR-DE.ZIP\r\n");
    Open(folder);
    // An empty proposed folder enables the set-up group, but OK and the preset field stay off
    // until the check box is ticked.
    EXPECT_TRUE(Child<QGroupBox>("GbEinrichten")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>("EdVorgabe")->isEnabled());
    EXPECT_FALSE(Ok()->isEnabled());
    // Return does not take the empty folder.
    QTest::keyClick(Child<QLineEdit>("EdVerzeichnis"), Qt::Key_Return);
    EXPECT_TRUE(fDialog->isVisible());

    // Space toggles the check box it is sent to.
    QTest::keyClick(Child<QCheckBox>("CbEinrichten"), Qt::Key_Space);
    ASSERT_TRUE(Child<QCheckBox>("CbEinrichten")->isChecked());
    EXPECT_TRUE(Child<QLineEdit>("EdVorgabe")->isEnabled());
    EXPECT_FALSE(Ok()->isEnabled());

    // A file that is no preset: the dialog says so, stays open and writes nothing.
    Type("EdVorgabe", fDir.filePath("bild.png"));
    // Any preset path enables OK; the content is checked only when OK is pressed.
    ASSERT_TRUE(Ok()->isEnabled());
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_TRUE(fDialog->isVisible());
    EXPECT_TRUE(Child<QLabel>("LabBefund")->text().contains("keine Vorgabedatei"));
    EXPECT_TRUE(QDir(folder).isEmpty());

    Type("EdVorgabe", fDir.filePath("vorgabe.dat"));
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_EQ(fDialog->result(), QDialog::Accepted);
    EXPECT_EQ(fDialog->Folder(), folder);
    // Accepting copies the preset byte for byte into the folder as LYROrderPreset.dat and creates
    // the order subfolder.
    EXPECT_EQ(ReadFileBytes(folder + "/LYROrderPreset.dat"), "[Vorgabe]\r\nSF6=LYR-DE.ZIP\r\n");
    EXPECT_TRUE(QDir(folder + "/order").exists());
}

// The order list in the states a reviewer needs: one and two header rows with a sort
// column, marks, a search text and dates; a column dragged below the last header row.

#include "controls/nxlistgd.h"
#include "gallery/gallerypictures.h"

#include <QApplication>
#include <QMouseEvent>
#include <memory>
#include <vector>

namespace {

// Orders as the main window lists them.
struct TSampleOrder
{
    // Each field is the text of one list column; the order of the fields is the column order used
    // by OnGetItemData.
    QString kommission;
    QString glas;
    QString rechts;
    QString links;
    QString status;
    // A date written as year, month and day digits, or empty for an order not yet placed.
    QString bestelltAm;
    // Set for Schneider and Fischer at the start; OnSelected reads and writes it.
    bool markiert;
};

std::vector<TSampleOrder> SampleOrders()
{
    return {
        {QStringLiteral("Müller, Anna"), QStringLiteral("Gleitsicht Komfort 1.6 Superentspiegelung"),
         QStringLiteral("R: -1,25 / 0,50 / 90°"), QStringLiteral("L: -1,50"), QStringLiteral("ist bestellt (DFÜ)"),
         QStringLiteral("20240315"), false},
        {QStringLiteral("Schneider, Jonas"), QStringLiteral("Einstärke 1.5 Hartschicht"), QStringLiteral("R: +2,00"),
         QStringLiteral("L: +2,25"), QStringLiteral("wird bestellt"), QString(), true},
        {QStringLiteral("Fischer, Lena"), QStringLiteral("Gleitsicht Premium 1.67"),
         QStringLiteral("R: -3,00 / 1,25 / 175°"), QStringLiteral("L: -2,75 / 1,00 / 5°"),
         QStringLiteral("ist bestellt (Tel)"), QStringLiteral("20240402"), true},
        {QStringLiteral("Weber, Paul"), QStringLiteral("Arbeitsplatz Nah 1.6"), QStringLiteral("R: +0,75"),
         QStringLiteral("L: +1,00"), QStringLiteral("vorhanden"), QStringLiteral("20240228"), false},
        {QStringLiteral("Meyer, Sophie"), QStringLiteral("Einstärke 1.74 Superentspiegelung"),
         QStringLiteral("R: -6,50 / 0,75 / 10°"), QStringLiteral("L: -6,25"), QStringLiteral("ist bestellt (DFÜ)"),
         QStringLiteral("20240410"), false},
        {QStringLiteral("Wagner, Max"), QStringLiteral("Gleitsicht Komfort 1.5"),
         QStringLiteral("R: +1,50 / 0,25 / 80°"), QStringLiteral("L: +1,75"), QStringLiteral("wird bestellt"),
         QString(), false},
        {QStringLiteral("Becker, Mia"), QStringLiteral("Sportglas Polycarbonat"), QStringLiteral("R: -0,50"),
         QStringLiteral("L: -0,75"), QStringLiteral("vorhanden"), QStringLiteral("20240105"), false},
    };
}

// Titles and widths are indexed together, one entry per column, six in all.
const char *const kTitles[] = {"Kommission", "Glas", "Stärken Rechts", "Stärken Links", "Bestellstatus", "Bestellt am"};
const int kWidths[] = {120, 230, 150, 130, 120, 80};

// A list answering from the sample orders, which it keeps alive with it.
TnxListGd *SampleList()
{
    // Each list gets its own copy of the orders, shared by the handlers below, so marks set in one
    // picture do not show in another.
    auto orders = std::make_shared<std::vector<TSampleOrder>>(SampleOrders());
    auto *list = new TnxListGd;
    list->SetMultiselect(true);
    list->SetExtendedSelect(true);
    list->OnGetItemCount = [orders](QObject *, int &aCount) { aCount = int(orders->size()); };
    // Column names are asked for with indexes 1 to 6, so index 6 gives "Bestellt am" with width
    // 80; other indexes leave the text and width unchanged.
    list->OnGetColNames = [](QObject *, int aIndex, QString &aText, int &aWidth, TAlignment &) {
        if (aIndex >= 1 && aIndex <= int(std::size(kTitles))) {
            aText = QString::fromUtf8(kTitles[aIndex - 1]);
            aWidth = kWidths[aIndex - 1];
        }
    };
    // Item data uses columns 0 to 5, one below the name index: column 5 is bestelltAm, and it is
    // typed as a date.
    list->OnGetItemData = [orders](QObject *, QString &aText, TnxListDataType &aType, int aCol, int aRow) {
        const TSampleOrder &o = (*orders)[size_t(aRow)];
        const QString *values[] = {&o.kommission, &o.glas, &o.rechts, &o.links, &o.status, &o.bestelltAm};
        if (aCol >= 0 && aCol < int(std::size(values)))
            aText = *values[aCol];
        if (aCol == 5)
            aType = cdtDate;
    };
    // With aSet the list stores a mark; without it, the list asks for the row's mark.
    list->OnSelected = [orders](QObject *, bool &aSelected, int aRow, bool aSet) {
        if (aSet)
            (*orders)[size_t(aRow)].markiert = aSelected;
        else
            aSelected = (*orders)[size_t(aRow)].markiert;
    };
    return list;
}

// Shown and focused, so marks show in the focus colour.
void Focus(TnxListGd *aList)
{
    aList->show();
    aList->activateWindow();
    aList->setFocus();
    // Lets the show and the focus take effect before the picture is grabbed.
    QApplication::processEvents();
}

void SendMouse(QWidget *aWidget, QEvent::Type aType, QPoint aPos, Qt::MouseButtons aButtons)
{
    // The event's button is always the left one; aButtons gives the buttons held during it.
    QMouseEvent event(aType, aPos, aWidget->mapToGlobal(aPos), Qt::LeftButton, aButtons, Qt::NoModifier);
    QApplication::sendEvent(aWidget, &event);
}

} // namespace

void AddListPictures(QList<TGalleryPicture> &aPictures)
{
    aPictures.append({"list-one-header-row.png", [] {
                          TnxListGd *list = SampleList();
                          list->resize(850, 170);
                          // Six columns whose widths sum to 830, which fits the 850 pixel width.
                          list->SetIniHeaderData(QStringLiteral("1:120,2:230,3:150,4:130,5:120,6:80;$1"));
                          // Matches the glass of Müller, Fischer and Wagner.
                          list->SethighlightText(QStringLiteral("Gleitsicht"));
                          // Row 2 is Fischer, a marked order, so the current row is also marked.
                          list->SetItemindex(2);
                          Focus(list);
                          return list;
                      }});
    aPictures.append({"list-two-header-rows.png", [] {
                          TnxListGd *list = SampleList();
                          list->resize(400, 300);
                          // Two groups split by a semicolon, for the two header rows; the widths
                          // 150+130+90 and 200+85+85 both make 370, which fits the 400 pixel
                          // width.
                          list->SetIniHeaderData(QStringLiteral("1:150,5:130,6:90;2:200,3:85,4:85;$6"));
                          // Matches the status of Müller, Fischer and Meyer.
                          list->SethighlightText(QStringLiteral("ist bestellt"));
                          // An unmarked current row shows its dotted frame.
                          list->SetItemindex(3);
                          Focus(list);
                          return list;
                      }});
    aPictures.append({"list-column-dragged-below.png", [] {
                          TnxListGd *list = SampleList();
                          list->resize(850, 170);
                          list->SetIniHeaderData(QStringLiteral("1:120,2:230,3:150,4:130,5:120,6:80;$1"));
                          list->SetItemindex(0);
                          // Grab "Bestellstatus" and hold it below the header.
                          TnxListHeader *header = list->Header();
                          // With the widths from 120 to 120, columns 1 to 4 end at x 630 and
                          // column 5 ends at 750, so x 680 falls on "Bestellstatus".
                          SendMouse(header, QEvent::MouseButtonPress, QPoint(680, 8), Qt::LeftButton);
                          // The button is never released, so the drag is still running when main
                          // grabs the picture.
                          SendMouse(header, QEvent::MouseMove, QPoint(660, 26), Qt::LeftButton);
                          return list;
                      }});
}

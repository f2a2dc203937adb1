// Fuzz target: frame shape data as the order file keeps it (hexadecimal), as the tracer
// delivers it (raw Mo1 or Vardo128 record) and as a VCA file or job; then the sizes, the
// minimum diameters and the true-size drawing made from it.
//
// Input: one byte choosing the form, then the data.

#include "base/exceptions.h"
#include "fuzzfiles.h"
#include "base/textcodec.h"
#include "shape/nxlensform.h"
#include "shape/vcaform.h"

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aData, std::size_t aSize)
{
    if (aSize == 0)
        return 0;
    const int form = aData[0] % 5;
    const QByteArray data = FuzzBytes(aData + 1, aSize - 1);
    const TnxLensFormDataType recordType = form % 2 == 0 ? nxlfdtMo1 : nxlfdtVardo128;

    TnxLensForm lensForm;
    switch (form) {
    case 0:
    case 1:
        try {
            lensForm.SetTracerdataHexString(QString::fromLatin1(data));
        } catch (const EConvertError &) {
            return 0; // not hexadecimal
        }
        // What was read is what the order file keeps.
        {
            TnxLensForm kopie;
            kopie.SetTracerdataHexString(lensForm.TracerdataHexString());
            if (kopie.Tracerdata() != lensForm.Tracerdata()) {
                std::fprintf(stderr, "Hexadecimal shape data does not read back\n");
                std::abort();
            }
        }
        lensForm.SetDataType(recordType);
        break;
    case 2:
    case 3:
        lensForm.Tracerdata() = data;
        lensForm.SetDataType(recordType);
        break;
    default: {
        // As a tracer link takes a job: whenever a record is made, it is a whole one.
        const TVcaForm vca = TVcaForm::Lesen(DecodeLines(data));
        vca.Mangel(true);
        QString fehler;
        const QByteArray record = vca.Vardo128Record(fehler);
        if (fehler.isEmpty() && record.size() != 524) {
            std::fprintf(stderr, "A 128-point record of %lld bytes\n", static_cast<long long>(record.size()));
            std::abort();
        }
        if (!lensForm.LoadFromVCAFile(WriteFuzzFile(QStringLiteral("form.vca"), data)))
            return 0;
        break;
    }
    }

    // A centred order as the entry gives it.
    lensForm.SetPdRechts(32);
    lensForm.SetPdLinks(31.5);
    lensForm.SetHoeheRechts(22);
    lensForm.SetHoeheLinks(22);
    lensForm.SetBestelldurchmesserRechts(65);
    lensForm.SetBestelldurchmesserLinks(65);
    lensForm.SetDMSicherheitsZuschlagMM(2);
    lensForm.BoxbreiteMM();
    lensForm.BoxHoeheMM();
    lensForm.AzgMM();
    lensForm.MinDmRechts();
    lensForm.MinDmLinks();

    QImage bild(400, 300, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    lensForm.PaintForm(painter, 40, 40, RlRechtsUndLinks);
    return 0;
}

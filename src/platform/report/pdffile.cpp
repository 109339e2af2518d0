#include "platform/report/pdffile.h"

#include "platform/core/error.h"
#include "platform/core/filewriter.h"
#include "platform/report/pdf/pdfdraft.h"
#include "platform/report/sheet.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace tovalin {

namespace {

using Object = QPDFObjectHandle;

/// Never throws, since qpdf also writes from destructors.
class FileSink : public Pipeline
{
public:
    explicit FileSink(FileWriter &file)
        : Pipeline("file", nullptr)
        , m_file(file)
    {
    }

    void write(const unsigned char *data, size_t length) override { m_file.write({data, qsizetype(length)}); }

    void finish() override {}

private:
    FileWriter &m_file;
};

void setExactPapers(QPDF &pdf, const QList<Sheet> &pages)
{
    constexpr int decimals = 4;
    for (qsizetype i = 0; Object page : pdf.getAllPages()) {
        const QSizeF paper = pages[i++].size() / layoutUnitsPerPoint;
        page.replaceKey("/MediaBox", Object::newArray({Object::newInteger(0), Object::newInteger(0),
                                                       Object::newReal(paper.width(), decimals),
                                                       Object::newReal(paper.height(), decimals)}));
    }
}

/// The picture's bytes are fetched only when the writer reaches its stream.
/// qpdf rewords what is thrown then, so `failure` keeps the message that is meant for the user.
void replaceStandIn(Object stream, const EmbeddedJpeg &picture, std::exception_ptr &failure)
{
    Object image = stream.getDict();
    image.replaceKey("/Width", Object::newInteger(picture.size().width()));
    image.replaceKey("/Height", Object::newInteger(picture.size().height()));
    image.replaceKey("/ColorSpace", Object::newName(picture.isGray() ? "/DeviceGray" : "/DeviceRGB"));
    const auto provide = [picture, &failure](Pipeline *sink) {
        try {
            const QByteArray bytes = picture.bytes();
            sink->write(bytes.constData(), bytes.size());
            sink->finish();
        } catch (const Error &) {
            failure = std::current_exception();
            throw;
        }
    };
    stream.replaceStreamData(provide, Object::newName("/DCTDecode"), Object::newNull());
    stream.setFilterOnWrite(false);
}

void replaceStandIns(QPDF &pdf, const PdfDraft &draft, std::exception_ptr &failure)
{
    for (Object object : pdf.getAllObjects()) {
        if (object.isImage())
            replaceStandIn(object, draft.pictures.at(object.getDict().getKey("/Width").getIntValue() - 1),
                           failure);
    }
}

void write(QPDF &pdf, FileWriter &file, const QByteArray &password)
{
    FileSink sink(file);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&sink);
    writer.setDecodeLevel(qpdf_dl_none);
    if (!password.isEmpty()) {
        constexpr bool allowed = true;
        writer.setR6EncryptionParameters(password.constData(), password.constData(), allowed, allowed,
                                         allowed, allowed, allowed, allowed, qpdf_r3p_full,
                                         /*encrypt_metadata_aes=*/true);
    }
    writer.write();
}

} // namespace

void writePdf(const QString &path, const QList<Sheet> &pages, const PdfOptions &options)
{
    if (pages.isEmpty())
        throw Error::file("write", path, "there is no page");

    FileWriter file(path);

    const PdfDraft draft = draftPdf(pages, options.title);
    std::exception_ptr pictureFailure;
    try {
        QPDF pdf;
        pdf.processMemoryFile("draft", draft.bytes.constData(), draft.bytes.size());
        setExactPapers(pdf, pages);
        replaceStandIns(pdf, draft, pictureFailure);
        write(pdf, file, options.password.toUtf8());
    } catch (const std::exception &error) {
        if (pictureFailure)
            std::rethrow_exception(pictureFailure);
        throw Error::file("write", path, QString::fromUtf8(error.what()));
    }

    file.commit();
}

} // namespace tovalin

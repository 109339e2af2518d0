#include "platform/report/pdffile.h"

#include "platform/core/error.h"
#include "platform/core/filewriter.h"
#include "platform/report/pdf/charactermap.h"
#include "platform/report/pdf/pdfdraft.h"
#include "platform/report/sheet.h"

#include <QSet>

#include <qpdf/Buffer.hh>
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

    // The end of the PDF data does not complete the file; that is left to commit() in writePdf().
    void finish() override {}

private:
    FileWriter &m_file;
};

void setExactPapers(QPDF &pdf, const QList<Sheet> &pages)
{
    constexpr int decimals = 4;
    // Relies on the draft having one page per sheet, in the same order. The box starts at 0, 0,
    // the lower left corner, where draftPdf() put the paper, so a page of 596 by 842 is cut to
    // 595.28 by 841.89.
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
    // This handle shares the stream's dictionary, so the keys replaced below change the stream
    // itself.
    Object image = stream.getDict();
    image.replaceKey("/Width", Object::newInteger(picture.size().width()));
    image.replaceKey("/Height", Object::newInteger(picture.size().height()));
    image.replaceKey("/ColorSpace", Object::newName(picture.isGray() ? "/DeviceGray" : "/DeviceRGB"));
    // Runs during write(), long after this function has returned. It therefore holds its own copy
    // of the picture, which is little more than a path, while `failure` must be a variable that
    // outlives the writing.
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
    // The data arrives already JPEG-coded, so the filter is named here and the old decoding
    // parameters are dropped. Switching off filtering on write keeps qpdf from recoding the
    // stream.
    stream.replaceStreamData(provide, Object::newName("/DCTDecode"), Object::newNull());
    stream.setFilterOnWrite(false);
}

void replaceStandIns(QPDF &pdf, const PdfDraft &draft, std::exception_ptr &failure)
{
    // A stand-in is one row high; the pictures of emoji are taller.
    for (Object object : pdf.getAllObjects()) {
        if (object.isImage() && object.getDict().getKey("/Height").getIntValue() == 1)
            replaceStandIn(object, draft.pictures.at(object.getDict().getKey("/Width").getIntValue() - 1),
                           failure);
    }
}

/// The characters beyond the Basic Multilingual Plane that the pages' texts may print.
QList<char32_t> charactersBeyondBmp(const QList<Sheet> &pages)
{
    QSet<char32_t> characters;
    // A text without a surrogate is skipped cheaply. One that has any adds all its characters, the
    // plain ones too, which are removed at the end.
    const auto add = [&](const QString &text) {
        if (std::ranges::any_of(text, [](QChar unit) { return unit.isHighSurrogate(); })) {
            for (const char32_t character : text.toUcs4())
                characters.insert(character);
        }
    };
    for (const Sheet &page : pages) {
        for (const QString &text : page.values.texts())
            add(text);
        for (const LayoutObject &object : page.layout.objects)
            add(object.expr);
    }
    erase_if(characters, [](char32_t character) { return !QChar::requiresSurrogates(character); });
    return characters.values();
}

// Undoes general-purpose compression such as Flate, because the character map is searched as text
// and the font program is loaded as a font.
QByteArray bytesOf(Object stream)
{
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    return {reinterpret_cast<const char *>(data->getBuffer()), qsizetype(data->getSize())};
}

/// Qt's writer leaves out of a font's character map what lies beyond the Basic Multilingual Plane.
void completeCharacterMaps(QPDF &pdf, const QList<char32_t> &characters)
{
    if (characters.isEmpty())
        return;
    // Gives null for anything that is not a dictionary, so that lookups can be chained through
    // missing links and tested once at the end.
    const auto item = [](Object dictionary, const char *key) {
        return dictionary.isDictionary() ? dictionary.getKey(key) : Object::newNull();
    };
    for (Object font : pdf.getAllObjects()) {
        if (!item(font, "/Subtype").isNameAndEquals("/Type0"))
            continue;
        Object map = item(font, "/ToUnicode");
        Object descendants = item(font, "/DescendantFonts");
        // Goes on only with a composite font that has a character map and a single descendant;
        // below, that descendant must also embed a TrueType program.
        if (!map.isStream() || !descendants.isArray() || descendants.getArrayNItems() != 1)
            continue;
        Object program = item(item(descendants.getArrayItem(0), "/FontDescriptor"), "/FontFile2");
        if (!program.isStream())
            continue;
        const QByteArray completed = completedCharacterMap(bytesOf(map), bytesOf(program), characters);
        // The new map is plain text, so the nulls clear the filter and parameters of the old
        // stream. An empty result means nothing was found, and the old map stays.
        if (!completed.isEmpty())
            map.replaceStreamData(completed.toStdString(), Object::newNull(), Object::newNull());
    }
}

void write(QPDF &pdf, FileWriter &file, const QByteArray &password)
{
    // Declared before the writer, so that it is destroyed after it and is still there if the
    // writer's destructor writes.
    FileSink sink(file);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&sink);
    // Streams are passed on without being decoded, which leaves the JPEG data and the fonts as
    // they are.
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

    // Stays outside the try block, so an Error about an unreadable picture reaches the caller
    // unchanged.
    const PdfDraft draft = draftPdf(pages, options.title);
    // Must outlive `pdf`, whose stream providers hold a reference to it.
    std::exception_ptr pictureFailure;
    try {
        QPDF pdf;
        pdf.processMemoryFile("draft", draft.bytes.constData(), draft.bytes.size());
        setExactPapers(pdf, pages);
        replaceStandIns(pdf, draft, pictureFailure);
        completeCharacterMaps(pdf, charactersBeyondBmp(pages));
        write(pdf, file, options.password.toUtf8());
    } catch (const std::exception &error) {
        // The picture's own Error names the file at fault; qpdf's rewording of it would put the
        // blame on the output path.
        if (pictureFailure)
            std::rethrow_exception(pictureFailure);
        throw Error::file("write", path, QString::fromUtf8(error.what()));
    }

    file.commit();
}

} // namespace tovalin

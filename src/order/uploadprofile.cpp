/*
 * Keeps, as constant data, what differs between products when a finished order file is uploaded.
 * UploadProfile::of turns an order kind into its product and returns that product's entry.
 * Transfer takes the remote name and the number of tries from it, UploadWindow its texts and the
 * course of events. Fields that an entry leaves out keep the defaults of the struct.
 */
#include "order/uploadprofile.h"

#include <map>

namespace tovalin {
namespace {

// These shared texts must stand above the profiles: objects at namespace scope are initialized
// from top to bottom, and the profiles copy the strings.
const QString confirmationNote =
    "We will send you a confirmation email stating we have received your calendar "
    "project and also state the approximate date it should be completed.";
const QString shortWaitText = "Please Wait.  May Take Several Minutes.";
const QString longWaitText =
    "Please wait and do not run any other programs (including going on the internet) "
    "unitl this process is completed.  This may take several minutes.";
const QString statusUpdates = "Statuses are updated usually twice a day.";

// Fills in %1 only. The "<site>" mark stays in the text until UploadWindow puts in the host name
// of the profile's site.
QString thanksFor(const QString &what)
{
    return QString(
               "Thank you for uploading your %1.  To check on the status of your order, please visit <site> "
               "and click the \"Check on Order\" link.  "
               "Also if we are missing any files, you will be notified via email within 24 hours.")
        .arg(what);
}

// The one product that probes the firewall. Its thanks break off after "please visit" because the
// link to statusPage follows, and failureAdvice starts with a space because it is appended
// straight to the failure message.
const UploadProfile wall{
    .objectName = "uploadwall2",
    .remoteEnding = "_",
    .tries = 3,
    .probesFirewall = true,
    .showsWhileSending = false,
    .title = "Uploading Calendar",
    .picture = "images\\satellite.gif",
    .heading = "Uploading Calendar Project",
    .waitText = longWaitText,
    .waitTextStays = true,
    .finishedHeading = "Upload Finished",
    .thanks = "Thank you for uploading your calendar.  To make sure all of your files were uploaded "
              "successfully and we were able to process your order, please visit",
    .statusPage = "orderlookup.htm",
    .closingText = "Please allow us 24 hours to process your order.",
    .failureAdvice = " If you keep getting this error message, please visit <site>/upload",
};

// Like the wall calendar, this window stays hidden until the file has arrived, and the wait text
// then remains beside the thanks.
const UploadProfile cdCase{
    .objectName = "uploadcdcase",
    .remoteEnding = "_",
    .tries = 5,
    .showsWhileSending = false,
    .title = "Uploading Cd Case Calendar",
    .picture = "images\\satelite.jpg",
    .heading = "Uploading Calendar Project",
    .note = confirmationNote,
    .waitText = longWaitText,
    .waitTextStays = true,
    .finishedHeading = "Upload Finished",
    .thanks = thanksFor("calendar files"),
};

// Shown during the upload by default; its wait text disappears at the end, as waitTextStays is
// left false.
const UploadProfile annual{
    .objectName = "uploadannual",
    .remoteEnding = ".annual_",
    .tries = 3,
    .title = "Uploading Calendar",
    .icon = "icon.ico",
    .picture = "images\\satelite.gif",
    .heading = "Uploading Calendar Project",
    .note = confirmationNote,
    .waitText = shortWaitText,
    .thanks = thanksFor("calendar"),
    .closingText = statusUpdates,
};

// The site decides which host name replaces "<site>" in the thanks.
const UploadProfile card{
    .objectName = "uploadcard",
    .remoteEnding = ".card_",
    .tries = 3,
    .title = "Uploading Card",
    .picture = "images\\satelite.gif",
    .heading = "Uploading Photo Card Project",
    .note = confirmationNote,
    .waitText = shortWaitText,
    .site = Site::Card,
    .thanks = thanksFor("card project"),
    .closingText = statusUpdates,
};

// Has neither a note nor a closing text, so the window leaves out both labels.
const UploadProfile book{
    .objectName = "uploadbook",
    .remoteEnding = "_",
    .tries = 5,
    .title = "Uploading Book",
    .picture = "images\\satelite.jpg",
    .heading = "Uploading Book Project",
    .waitText = longWaitText,
    .site = Site::Book,
    .finishedHeading = "Upload Finished",
    .thanks = thanksFor("book project"),
};

// Sets its own titles for sending and for the end; the other profiles get their plain title for
// both.
const UploadProfile poster{
    .objectName = "uploadposter",
    .remoteEnding = ".poster_",
    .tries = 3,
    .title = "Uploading Poster",
    .sendingTitle = "Uploading Poster - Please wait",
    .finishedTitle = "Upload complete",
    .picture = "images\\satelite.gif",
    .heading = "Uploading Your Poster for Printing",
    .note = confirmationNote,
    .waitText = shortWaitText,
    .thanks = thanksFor("poster"),
    .closingText = statusUpdates,
};

} // namespace

// The map refers to the constants above, so the result stays valid while the program runs and
// callers may keep the reference. A product without an entry makes at() throw std::out_of_range.
const UploadProfile &UploadProfile::of(OrderKind kind)
{
    static const std::map<ProductId, const UploadProfile &> profiles{
        {ProductId::Wall, wall}, {ProductId::CdCase, cdCase}, {ProductId::Annual, annual},
        {ProductId::Card, card}, {ProductId::Book, book},     {ProductId::Poster, poster},
    };
    return profiles.at(Product::of(kind).id);
}

} // namespace tovalin

/*
 * Builds the catalogue of card styles: named groups of ready-made entries, which runCardWizard()
 * hands to the wizard. Small helpers put the longer messages together from phrases set apart by
 * runs of blanks, and one function for each group lists its entries. cardStyles() joins the groups
 * under their headings. Nothing is cached, so each call builds the lists again.
 */
#include "cardposter/cardstyles.h"

namespace tovalin {

namespace {

/// Ends a line of a message; see withLineBreaks().
QString blanks(int count)
{
    // The braces call QString's constructor for a repeated character, so blanks(3) is three
    // spaces.
    return {count, ' '};
}

QString whenAndWhere()
{
    // The runs are fixed counts, not padding up to a column. "Date/Time Here" has 14 characters,
    // so the location starts at offset 14 + 38 = 52; a longer phrase would push on all that
    // follows it.
    return "Date/Time Here" + blanks(38) + "Event Location" + blanks(46);
}

// The gap after the opening is the one part that differs between invitations. "You're Invited to
// our Anniversary Party" has 39 characters, so with the default 25 the date starts at offset 64.
// Whoever rewords an opening should look at its count too.
QString invitation(const QString &opening, int blanksAfter = 25)
{
    return opening + blanks(blanksAfter) + whenAndWhere() + "RSVP Info and Phone Number";
}

QString barbecue()
{
    // This cannot go through invitation(), because the dish line stands between the location and
    // the RSVP line.
    return "We're Having a Barbecue" + blanks(26) + whenAndWhere() + "Dish to Pass?" + blanks(46)
           + "RSVP Info and Phone Number";
}

QString birth()
{
    return "Birth Date / Time Here" + blanks(27) + "Weight Here" + blanks(45) + "Length Here" + blanks(45)
           + "Welcomed with love," + blanks(46) + "Parents Names Here";
}

QList<ProjectStyle> invitations()
{
    // An entry may stop early, as the bachelor and bachelorette parties do: the strings left out
    // keep the defaults of ProjectStyle, so these two bring no message.
    return {
        {"Birthday Party", "Birthday Balloons", "Birthday Party",
         invitation("You're Invited to Name Birthday Party", 22)},
        {"Anniversary Party", "Circles Gold", "Happy Anniversary",
         invitation("You're Invited to our Anniversary Party")},
        {"Halloween Party", "Halloween 2", "Halloween Party",
         invitation("You're Invited to our Halloween Party")},
        {"Christmas Party", "Snowflake", "Christmas Party",
         invitation("You're Invited to our Christmas Party")},
        {"Graduation Party", "Soft Finish Tan", "Graduation Celebration",
         invitation("You're Invited to Graduates-Name Graduation Party")},
        {"House Warming Party", "Brick", "House Warming Party",
         invitation("You're Invited to our House Warming Party")},
        {"Pool Party", "Pool", "Pool Party", invitation("You're Invited to a Splashin Good Time", 24)},
        {"Cocktail Party", "Circles Gold", "Cocktail Party", invitation("Drinks are on Us")},
        {"Barbecue Cookout", "Grass", "Barbecue Party", barbecue()},
        {"Bachelor Party", "Golf", "Bachelor Party"},
        {"Bachelorette Party", "Circles Pink", "Bachelorette Party"},
        {"Wedding Invitation", "Stripe Black", "Wedding Invitation",
         invitation("In Celebration of Couple Name Here")},
        {"Baby Shower", "Circles Pink", "Baby Shower", invitation("You're Invited to Name Shower")},
        {"Bridal Shower", "Plaid Lavendar", "Bridal Shower",
         invitation("You're Invited to Name Bridal Shower")},
    };
}

QList<ProjectStyle> announcements()
{
    // An adoption shares the text of a birth. "New Home" stops after two strings and so brings
    // neither a third text nor a message.
    return {
        {"New Baby Girl", "Girl Plaid", "Baby Name Here", birth()},
        {"Adoption", "Checkers Blue 1", "Baby Name Here", birth()},
        {"New Home", "Brick"},
        {"New Baby Boy", "Boy Plaid", "Baby Name Here", birth()},
    };
}

QList<ProjectStyle> greetings()
{
    return {
        {"Christmas", "Candy Cane", "Wishing you a Merry Christmas"},
        {"New Years", "Circles Gold", "Happy New Year"},
        {"Easter", "Easter 1", "Happy Easter"},
        {"Halloween", "Halloween 2", "Happy Halloween"},
        {"Thanksgiving", "Thanksgiving", "Happy Thanksgiving"},
    };
}

QList<ProjectStyle> otherOccasions()
{
    return {
        {"Baptism/Christening", "Church Cross", "Baptism"},
        {"Communion", "Blue Sky 2", "Communion"},
        {"Bar/Bat Mitzvah", "Star of David", "Bat Mitzvah"},
        {"Pet", "Paw Print"},
        {"Thank You", "Stripe Gray", "Thank You"},
        {"Recipe Card", "Cook Book", "Recipe Name Here",
         "List Recipe Ingredients and Cooking Instructions Here"},
    };
}

} // namespace

QList<StyleGroup> cardStyles()
{
    // runCardWizard() passes the word "Custom" beside this list, so a new name for that style has
    // to be changed in both places.
    return {{" Invitations ", invitations()},
            {"Announcements", announcements()},
            {"Holiday Greeting", greetings()},
            {"Other", otherOccasions()},
            {"Custom", {{"Custom", "Stripe Black"}}}};
}

} // namespace tovalin

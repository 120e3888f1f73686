import QtQuick
import QtTest
import Zarno

Item {
    id: root

    width: 200
    height: 200

    Component {
        id: iconComponent

        IconView {
            size: 32
        }
    }

    TestCase {
        name: "IconView"
        when: windowShown

        function test_pictures_data() {
            return [
                { tag: "png with & in its name", reference: "img:/icon/boosts/sets/IO_Time_&_Space_Manipulation.png" },
                { tag: "svg", reference: "img:/icon/other/1332516744.svg" },
                { tag: "png", reference: "img:/icon/other/Align_Status_Hero.png" },
            ]
        }

        function test_pictures(data) {
            const icon = createTemporaryObject(iconComponent, root, { reference: data.reference })
            const picture = findChild(icon, "picture")
            verify(icon.picture)
            tryCompare(picture, "status", Image.Ready)
            verify(picture.implicitWidth > 0)
        }

        function test_missingPictureFails() {
            const icon = createTemporaryObject(iconComponent, root, { reference: "img:/icon/no/such.png" })
            tryCompare(findChild(icon, "picture"), "status", Image.Error)
        }

        function test_glyphReference() {
            const icon = createTemporaryObject(iconComponent, root, { reference: "golf_course" })
            verify(!icon.picture)
            verify(!findChild(icon, "picture").visible)
            const glyph = findChild(icon, "glyph")
            verify(glyph.visible)
            compare(glyph.text, "golf_course")
            compare(glyph.font.family, "Material Icons")
        }

        function test_emptyReferenceShowsNothing() {
            const icon = createTemporaryObject(iconComponent, root, { reference: "" })
            verify(!findChild(icon, "picture").visible)
            verify(!findChild(icon, "glyph").visible)
        }

        function test_pictureUrlsEncodeReservedCharacters_data() {
            return [
                { tag: "ampersand", reference: "img:/icon/a_&_b.png", url: "image://bundle/icon/a_&_b.png" },
                { tag: "hash", reference: "img:/icon/a#b.png", url: "image://bundle/icon/a%23b.png" },
                { tag: "question mark", reference: "img:/icon/a?b.png", url: "image://bundle/icon/a%3Fb.png" },
                { tag: "percent", reference: "img:/icon/100%.png", url: "image://bundle/icon/100%25.png" },
                { tag: "glyph", reference: "menu", url: "" },
            ]
        }

        function test_pictureUrlsEncodeReservedCharacters(data) {
            compare(String(IconReference.pictureUrl(data.reference)), data.url)
        }
    }
}

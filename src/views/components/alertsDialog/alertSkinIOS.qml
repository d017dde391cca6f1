import Nexavo.Views

Picture {
    source: "art/BackGroundAlert"
    stretch: true
}

// One More Song, episode 2: Soundcheck.
@set SentLoadTime()
@music Starfall volume:0.6 time:2
@background stage time:0.8
The agency said one night, good money, some singer. You are plugging in the last cable when some singer walks on.
@char Lyra look:Neutral pos:54,0 facing:left time:0.3
Lyra: One, two. Can I have a little more of myself in the monitor?
You: You always did want that.
Her hand closes round the microphone. You hear it, forty feet wide.
Lyra (Sad): Oh. Hello, you.
@hide Lyra time:0.2
@char Marsh look:Stern pos:54,0 facing:left time:0.3
Marsh: Is there a problem with the help? We open with “Kitchen Floor”, and I want it loud.
You wrote “Kitchen Floor” on hers, at twenty-two. It has one name on the label.
@choice Give her the best sound of her life goto:perfect
@choice Take off every effect, and let her hear herself goto:dry
@stop

== perfect
@set harmony += 1
@statIncrease statType:Harmony statAmount:1 text:Harmony hideAfter:2
You know where her voice is thin and where it catches. You lift it like something asleep. She notices.
@goto after_fader

== dry
@statIncrease statType:Grudge statAmount:1 text:Old wounds colorHexText:#9CD3F5 colorHexParticles:#5E9BDB hideAfter:4
Bare, she sounds twenty-two. She gets as far as the second line.
@hideStatIncrease

== after_fader
@hide time:0.3 wait:false
@background rooftop time:0.8
@set G_Encore_Harmony = harmony
@customSave
She finds you on the roof, an hour before the doors.
@char Lyra look:Sad pos:54,0 facing:left time:0.3
Lyra: Marsh said your name would go on the second pressing. Then the third. Then I was too ashamed to ask.
Lyra (Neutral): I’ve never spent your half. It’s in an account called Sorry. It’s got rather large.
@choice Sing her the verse she never heard goto:verse set:EncoreVerse_1 = true costType:1 costAmount:12 buyType:1 buyAmount:12 statAlias:Harmony
@choice “I don’t want the money. I want you to say it.” goto:terms
@stop

== verse
@romanticScene
You wrote it the night she left. Your voice is nothing much, and the traffic takes half of it.
@set harmony += 2
@statIncrease statType:Harmony statAmount:2 text:Harmony hideAfter:2
By the last line she has found the harmony. She is standing so close that you feel it in your own ribs.
@goto after_listen

== terms
@set harmony += 1
@statIncrease statType:Harmony statAmount:1 text:Harmony hideAfter:2
Lyra (Sad): He’d drop me by morning.
You: Yes.

== after_listen
@hide time:0.3 wait:false
@background stage time:0.8
Nine o’clock. The lights go down, and she does not start.
@char Lyra look:Neutral pos:54,0 facing:left time:0.3
Lyra: I didn’t write this song. The person who did is at the back, in the dark, making me sound good. As usual.
@if EncoreVerse_1
    Lyra (Smile): There’s a third verse. I only heard it today, and I can’t do it alone.
@end
@unlockArt card_9_2_1
Marsh is running towards your desk, drawing a finger across his throat.
You put your hand on the fader, and push it <i>up</i>.
@set G_Encore_Harmony = harmony
@hide time:0.3
@hide Dialogue
@showUI FinalStoryUI
@stop
